/*
 * Records what one store operation did to the plan: top-level fields written whole or removed, and
 * for each list the ids of records put, added or removed. Each id or field name is kept at most
 * once. A later mark overrides an earlier opposite one, so the last call for a name decides where
 * it ends up. `listChanges` hands the patch writer every list's change under the list's name, in
 * the plan's order.
 */
#include "store/plan_change.h"

#include <algorithm>

namespace lumaro {
namespace {

bool holds(const std::vector<std::string>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

void erase(std::vector<std::string>& names, std::string_view name) {
  names.erase(std::remove(names.begin(), names.end(), name), names.end());
}

}  // namespace

void ListChange::markPut(const std::string& id) {
  if (!holds(put, id)) put.push_back(id);
}

// An added record is also a put, so the patch carries its full record; `added` only adds the
// knowledge that no earlier record holds the id.
void ListChange::markAdded(const std::string& id) {
  markPut(id);
  if (!holds(added, id)) added.push_back(id);
}

void ListChange::markRemoved(const std::string& id) {
  // Removing an id the page never saw is harmless, so a record made and
  // removed within one operation is simply listed as removed.
  erase(put, id);
  erase(added, id);
  // The id goes into `removed` once, however many times it is removed.
  if (!holds(removed, id)) removed.push_back(id);
}

// `set` and `unset` never both hold a field: markUnset("scorecards") followed by
// markSet("scorecards") leaves it only in `set`, and the reverse order leaves it only in `unset`.
void PlanChange::markSet(std::string_view field) {
  erase(unset, field);
  if (!holds(set, field)) set.emplace_back(field);
}

void PlanChange::markUnset(std::string_view field) {
  erase(set, field);
  if (!holds(unset, field)) unset.emplace_back(field);
}

// The ten entries pair each list's name in the plan with that list's change.
std::array<std::pair<std::string_view, const ListChange*>, 10> listChanges(const PlanChange& c) {
  return {{{"goals", &c.goals},
           {"measures", &c.measures},
           {"checkIns", &c.checkIns},
           {"actions", &c.actions},
           {"meDos", &c.meDos},
           {"journal", &c.journal},
           {"lists", &c.lists},
           {"motivation", &c.motivation},
           {"proposals", &c.proposals},
           {"points", &c.points}}};
}

// These are the three lists whose new records go in front rather than at the end.
bool putsNewFirst(std::string_view list) {
  return list == "journal" || list == "motivation" || list == "proposals";
}

}  // namespace lumaro
