/*
 * Holds the rules over the flow's picks: own-goal keys, which picks count as kept, free
 * active-goal slots, the kept order, and building a pick from a library goal. orderedKept filters
 * with countsAsKept, which needs the person's current goal lines; without them no own pick counts.
 */
#include "getting_started/goal_pick.h"

#include <algorithm>

#include "content/goal_library.h"
#include "content/goal_library_draft.h"

namespace lumaro {

std::string ownPickKey(std::string_view lineId) { return std::string(kOwnKeyPrefix) + std::string(lineId); }

bool countsAsKept(const GoalPick& pick, const std::vector<OwnLine>& lines) {
  if (!pick.kept) return false;
  // Library picks have no line to check.
  if (pick.source == PickSource::library) return true;
  if (!pick.line) return false;
  return std::any_of(lines.begin(), lines.end(),
                     [&](const OwnLine& line) { return ownPickKey(line.id) == pick.key && line.text == *pick.line; });
}

int freeSlots(const Plan& plan, ScorecardId scorecard) {
  return std::max(0, kActiveGoalsPerScorecard - activeGoalsIn(plan, scorecard));
}

std::vector<const GoalPick*> orderedKept(const std::vector<GoalPick>& picks, const std::vector<OwnLine>& lines,
                                         const std::vector<std::string>& order, bool orderTouched) {
  std::vector<const GoalPick*> kept;
  for (const GoalPick& pick : picks)
    if (countsAsKept(pick, lines)) kept.push_back(&pick);
  // Unrated counts as 3, so an unrated pick sorts between a 5 and a 2; ties go to the earlier seq.
  std::stable_sort(kept.begin(), kept.end(), [](const GoalPick* a, const GoalPick* b) {
    const int ra = a->rating.value_or(3);
    const int rb = b->rating.value_or(3);
    if (ra != rb) return ra > rb;
    return a->seq < b->seq;
  });
  if (!orderTouched) return kept;
  std::vector<const GoalPick*> ordered;
  for (const std::string& key : order) {
    // Taken entries become null; this check skips them here and the tail loop leaves them out.
    auto found = std::find_if(kept.begin(), kept.end(), [&](const GoalPick* pick) { return pick && pick->key == key; });
    if (found == kept.end()) continue;
    ordered.push_back(*found);
    *found = nullptr;  // a key named twice counts once
  }
  for (const GoalPick* pick : kept)
    if (pick) ordered.push_back(pick);
  return ordered;
}

GoalPick libraryPick(std::string_view libraryId, int seq) {
  GoalPick pick;
  pick.key = std::string(libraryId);
  pick.seq = seq;
  // An id missing from the library gives a pick with only its key and seq.
  if (const LibraryGoal* goal = findLibraryGoal(libraryId)) {
    pick.draft = libraryDraft(*goal);
    pick.tags = goal->tags;
  }
  return pick;
}

const GoalPick* findPick(const std::vector<GoalPick>& picks, std::string_view key) {
  for (const GoalPick& pick : picks)
    if (pick.key == key) return &pick;
  return nullptr;
}

}  // namespace lumaro
