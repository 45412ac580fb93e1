// What one store operation changed, so the boundary can send the page only
// that: a heavy plan is far too large to write whole after every tap.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lumaro {

// One list of the plan. `put` holds ids of records added or changed, in the
// order they were put; new records stand where the list puts new ones (the
// end, or the front for the newest-first lists) unless `placed`, and their
// ids are also in `added`. `reordered` is set when the order changed in any other way.
struct ListChange {
  std::vector<std::string> removed;
  std::vector<std::string> put;
  std::vector<std::string> added;  // ids of new records, which no other record holds
  bool reordered = false;
  // Set when added records were put inside the list rather than at its end
  // for new ones (a removal undone): the patch then says where each stands.
  bool placed = false;

  bool empty() const { return removed.empty() && put.empty() && !reordered; }
  void markPut(const std::string& id);
  void markAdded(const std::string& id);
  void markRemoved(const std::string& id);
};

struct PlanChange {
  std::vector<std::string> set;    // top-level fields written whole
  std::vector<std::string> unset;  // top-level fields removed
  ListChange goals, measures, checkIns, actions, meDos, journal, lists, motivation, proposals, points;

  void markSet(std::string_view field);
  void markUnset(std::string_view field);
  // True when the score index must be rebuilt.
  bool touchesScores() const { return !goals.empty() || !measures.empty() || !checkIns.empty(); }
};

// Each list's change by the list's name in the plan, in the plan's order.
std::array<std::pair<std::string_view, const ListChange*>, 10> listChanges(const PlanChange& change);

// True for the lists that keep the newest first.
bool putsNewFirst(std::string_view list);

}  // namespace lumaro
