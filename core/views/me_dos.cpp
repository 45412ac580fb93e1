/*
 * Builds the model of the Me Dos page from a plan: the ranked open Me Dos become To Do rows, the
 * done ones become Done rows, and each pool gets its filter chips. buildMeDos resolves the plan's
 * scorecards once into PlanScorecards. It ranks with rankMeDos, using the goals behindGoalIds
 * reports for today, and hands that same ranking to buildMeDoWeek for This week. The scorecard
 * filter hides rows, but the Show counts and chip counts are taken over the whole pools. Ticked
 * places passed in the args put just-ticked rows back where they were.
 */
#include "views/me_dos.h"

#include <algorithm>

#include "content/scorecards.h"
#include "plan/js_text.h"
#include "plan/json_number.h"
#include "plan/names.h"
#include "scoring/calendar.h"
#include "wording/dates.h"

namespace lumaro {

namespace {

// Linear search over the plan's goals; gives nullptr for no id or for an id naming no goal, and
// the first match if ids repeat.
const Goal* goalOf(const Plan& plan, const std::optional<std::string>& goalId) {
  if (!goalId) return nullptr;
  for (const Goal& goal : plan.goals)
    if (goal.id == *goalId) return &goal;
  return nullptr;
}

MeDoRow rowOf(const Plan& plan, const PlanScorecards& cards, const MeDo& meDo, const std::optional<DueReason>& reason, const DateKey& today) {
  MeDoRow row;
  row.meDoId = meDo.id;
  row.item = meDo.item;
  row.done = meDo.done;
  // A done Me Do shows its done day even when it has a due date; without doneAt it reads plain
  // "Done".
  if (meDo.done) {
    row.when = meDo.doneAt ? "Done " + relativeDayInPhrase(dayKey(*meDo.doneAt), today) : "Done";
  } else if (meDo.due) {
    // Only dated open rows get dueHidden: due Dec 17 with today Dec 16 gives "Due " and
    // "Tomorrow".
    row.dueHidden = "Due ";
    row.when = relativeDay(*meDo.due, today);
  } else {
    row.when = "Any time";
  }
  row.priority = numberText(meDo.priority);
  // A reason comes only from a ranking entry; Done rows and rows put back by a tick pass none.
  if (reason) row.reason = MeDoReason{std::string(nameOf(*reason)), std::string(dueReasonLabel(*reason))};
  for (ScorecardId id : meDo.scorecards) row.scorecards.push_back({id, cards.of(id).name, cards.of(id).hue});
  if (const Goal* goal = goalOf(plan, meDo.goalId)) {
    row.goalId = goal->id;
    row.goalName = goal->name;
  }
  // A motivation of only spaces is dropped, just as the goal is left off when goalOf finds
  // nothing.
  if (meDo.motivation && !trimText(*meDo.motivation).empty()) row.motivation = meDo.motivation;
  return row;
}

bool holds(const MeDo& meDo, ScorecardId id) {
  return std::find(meDo.scorecards.begin(), meDo.scorecards.end(), id) != meDo.scorecards.end();
}

std::vector<FilterChip> chipsOf(const PlanScorecards& cards, const std::vector<const MeDo*>& pool,
                                const std::optional<ScorecardId>& filter) {
  std::vector<FilterChip> chips;
  FilterChip all;
  all.name = "All";
  // All counts the whole pool, not just the rows the filter leaves; an empty pool leaves count
  // unset, so no zero shows.
  if (!pool.empty()) all.count = static_cast<int>(pool.size());
  all.pressed = !filter;
  chips.push_back(all);
  for (ScorecardId id : kScorecardIds) {
    const Scorecard& card = cards.of(id);
    FilterChip chip;
    chip.id = id;
    chip.name = card.name;
    chip.hue = card.hue;
    // Each scorecard chip counts the pool's Me Dos holding it; for example, with a and b both in
    // healthy, healthy counts 2, and a count of 0 stays unset.
    const auto count = std::count_if(pool.begin(), pool.end(), [&](const MeDo* meDo) { return holds(*meDo, id); });
    if (count > 0) chip.count = static_cast<int>(count);
    chip.pressed = filter == id;
    chips.push_back(chip);
  }
  return chips;
}

// The To Do rows: the ranked Me Dos that pass, then those ticked a moment
// ago put back at their places, so a tick never makes a row jump away.
std::vector<MeDoRow> toDoRows(const Plan& plan, const PlanScorecards& cards, const std::vector<RankedMeDo>& ranked, const MeDosArgs& args,
                              const DateKey& today) {
  std::vector<MeDoRow> rows;
  for (const RankedMeDo& entry : ranked)
    if (passesFilter(*entry.meDo, args.filter)) rows.push_back(rowOf(plan, cards, *entry.meDo, entry.reason, today));
  // A copy is sorted, and the stable sort keeps equal places in the order given. Inserting in
  // rising place order matters: with rows a, c and ticks d at 2 and b at 1, b goes in at 1 for a,
  // b, c, then d at 2 for a, b, d, c.
  std::vector<TickedPlace> ticked = args.ticked;
  std::stable_sort(ticked.begin(), ticked.end(),
                   [](const TickedPlace& a, const TickedPlace& b) { return a.place < b.place; });
  for (const TickedPlace& tick : ticked) {
    const auto found = std::find_if(plan.meDos.begin(), plan.meDos.end(),
                                    [&](const MeDo& meDo) { return meDo.id == tick.meDoId; });
    // Skipped are an id no longer in the plan, a Me Do ticked open again, and one the filter
    // hides.
    if (found == plan.meDos.end() || !found->done || !passesFilter(*found, args.filter)) continue;
    const bool shown = std::any_of(rows.begin(), rows.end(), [&](const MeDoRow& row) { return row.meDoId == found->id; });
    // A Me Do already present as a ranked row is not added a second time.
    if (shown) continue;
    // The place is clamped into 0 to rows.size(), so a negative place goes first and one past the
    // end goes last.
    const std::size_t at = std::min(static_cast<std::size_t>(std::max(tick.place, 0)), rows.size());
    rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(at), rowOf(plan, cards, *found, std::nullopt, today));
  }
  return rows;
}

}  // namespace

PlanScorecards::PlanScorecards(const Plan& plan) {
  // of() indexes cards by the id's numeric value, so this must fill them in kScorecardIds order.
  for (ScorecardId id : kScorecardIds) cards.push_back(scorecardOf(plan, id));
}

std::string relativeDayInPhrase(const DateKey& day, const DateKey& ref) {
  std::string words = relativeDay(day, ref);
  // Only these three words are lowered, by shifting the ASCII capital; dates such as "Nov 2" pass
  // unchanged.
  if (words == "Today" || words == "Tomorrow" || words == "Yesterday") words[0] = static_cast<char>(words[0] - 'A' + 'a');
  return words;
}

bool passesFilter(const MeDo& meDo, const std::optional<ScorecardId>& filter) {
  return !filter || holds(meDo, *filter);
}

MeDosView buildMeDos(const Plan& plan, const ScoreIndex& index, const DateKey& today, const MeDosArgs& args) {
  MeDosView view;
  const PlanScorecards cards(plan);
  // Any Me Do counts here, done or open.
  view.any = !plan.meDos.empty();
  view.filter = args.filter;
  if (args.filter) view.filterName = cards.of(*args.filter).name;
  for (const MeAction& action : plan.actions) {
    const Goal* goal = goalOf(plan, action.goalId);
    // Only actions whose goal exists and is active count, and a task counts only when it has a due
    // date.
    if (goal && goal->state == GoalState::active && (action.kind == ActionKind::habit || action.dueDate))
      view.hasWeekActions = true;
  }

  const std::vector<RankedMeDo> ranked = rankMeDos(plan.meDos, behindGoalIds(index, today), today);
  std::vector<const MeDo*> done;
  for (const MeDo& meDo : plan.meDos)
    if (meDo.done) done.push_back(&meDo);
  // Most recently ticked first; a Me Do without the time of its tick counts as ticked at 0.
  std::stable_sort(done.begin(), done.end(),
                   [](const MeDo* a, const MeDo* b) { return a->doneAt.value_or(0) > b->doneAt.value_or(0); });
  std::vector<const MeDo*> open;
  // open holds the ranked Me Dos, so its size is the To Do count; like the Done count, it ignores
  // the filter.
  for (const RankedMeDo& entry : ranked) open.push_back(entry.meDo);

  view.showToDo = "To do " + std::to_string(open.size());
  view.showDone = "Done " + std::to_string(done.size());

  view.toDo.rows = toDoRows(plan, cards, ranked, args, today);
  view.toDo.chips = chipsOf(cards, open, args.filter);
  // The filtered wording and Show all appear only when some open Me Do exists for the filter to
  // hide; with none open, the plain text shows even under a filter.
  if (args.filter && !open.empty()) {
    view.toDo.empty = "Nothing to do for " + *view.filterName + " right now.";
    view.toDo.showAll = true;
  } else {
    view.toDo.empty = "All clear. Add a Me Do when the next thing comes up.";
  }

  // Done rows follow the filter but keep the most-recent-first order.
  for (const MeDo* meDo : done)
    if (passesFilter(*meDo, args.filter)) view.done.rows.push_back(rowOf(plan, cards, *meDo, std::nullopt, today));
  view.done.chips = chipsOf(cards, done, args.filter);
  view.done.empty = args.filter ? "Nothing done for " + *view.filterName + " yet."
                                : "Nothing done yet. Tick a Me Do and it lands here.";

  view.week = buildMeDoWeek(plan, cards, ranked, today, args.filter);
  return view;
}

}  // namespace lumaro
