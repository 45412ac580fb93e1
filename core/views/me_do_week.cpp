// This week on the Me Dos page: the seven days from Monday with the Me Dos
// due on each and the goals' daily habits and dated tasks, what was carried
// over from earlier weeks, and what has no set day.
#include <algorithm>

#include "content/scorecards.h"
#include "plan/json_number.h"
#include "scoring/calendar.h"
#include "views/goal_order.h"
#include "views/me_dos.h"
#include "wording/dates.h"

namespace lumaro {

namespace {

// Any habit not set to weekly counts as daily, so it lands in every day's tile.
bool isDaily(const MeAction& action) {
  return action.kind == ActionKind::habit && action.repeat != Repeat::weekly;
}

bool isWeekly(const MeAction& action) {
  return action.kind == ActionKind::habit && action.repeat == Repeat::weekly;
}

// A habit is ticked for a day only if that exact day is in its done dates.
bool doneOn(const MeAction& action, const DateKey& day) {
  return std::find(action.doneDates.begin(), action.doneDates.end(), day) != action.doneDates.end();
}

// Pairs an action with its goal so later steps need not look the goal up again. Both pointers
// point into plan.
struct Taken {
  const MeAction* action;
  const Goal* goal;
};

// The Me Actions of active goals that pass the filter, by goal id then order.
std::vector<Taken> takenActions(const Plan& plan, const std::optional<ScorecardId>& filter) {
  std::vector<Taken> taken;
  for (const MeAction& action : plan.actions) {
    const auto goal = std::find_if(plan.goals.begin(), plan.goals.end(),
                                   [&](const Goal& g) { return g.id == action.goalId; });
    // Actions whose goal is missing or in any state but active are dropped.
    if (goal == plan.goals.end() || goal->state != GoalState::active) continue;
    if (filter && !shownIn(*goal, *filter)) continue;
    taken.push_back({&action, &*goal});
  }
  // Goals are ordered by id text, not rank. stable_sort keeps plan order among actions with the
  // same goal and order value.
  std::stable_sort(taken.begin(), taken.end(), [](const Taken& a, const Taken& b) {
    if (a.action->goalId != b.action->goalId) return a.action->goalId < b.action->goalId;
    return a.action->order < b.action->order;
  });
  return taken;
}

ActionLine lineOf(const Taken& taken) {
  ActionLine line;
  line.actionId = taken.action->id;
  line.text = taken.action->text;
  line.goalId = taken.goal->id;
  line.goalName = taken.goal->name;
  line.habit = taken.action->kind == ActionKind::habit;
  return line;
}

// Joins parts with " · ", for example "Due <phrase> · Priority 8 · <goal name>". A found goal's
// name wins over scorecards; a goal id that matches no goal falls back to the scorecard names
// joined by commas.
MeDoLine meDoLine(const Plan& plan, const PlanScorecards& cards, const MeDo& meDo, bool withDue, const DateKey& today) {
  std::vector<std::string> parts;
  if (withDue && meDo.due) parts.push_back("Due " + relativeDayInPhrase(*meDo.due, today));
  parts.push_back("Priority " + numberText(meDo.priority));
  const auto goal = meDo.goalId ? std::find_if(plan.goals.begin(), plan.goals.end(),
                                               [&](const Goal& g) { return g.id == *meDo.goalId; })
                                : plan.goals.end();
  if (goal != plan.goals.end()) {
    parts.push_back(goal->name);
  } else if (!meDo.scorecards.empty()) {
    std::string names;
    for (ScorecardId id : meDo.scorecards) names += (names.empty() ? "" : ", ") + cards.of(id).name;
    parts.push_back(names);
  }
  std::string detail;
  for (const std::string& part : parts) detail += (detail.empty() ? "" : " · ") + part;
  return {meDo.id, meDo.item, meDo.done, detail};
}

}  // namespace

MeDoWeek buildMeDoWeek(const Plan& plan, const PlanScorecards& cards, const std::vector<RankedMeDo>& ranked,
                       const DateKey& today, const std::optional<ScorecardId>& filter) {
  MeDoWeek week;
  const WeekKey monday = weekOf(today);
  const DateKey sunday = weekEndOf(monday);

  const std::vector<Taken> taken = takenActions(plan, filter);
  std::vector<Taken> daily, weekly, tasks;
  for (const Taken& t : taken) {
    if (isDaily(*t.action)) daily.push_back(t);
    else if (isWeekly(*t.action)) weekly.push_back(t);
    else if (t.action->kind == ActionKind::task && t.action->dueDate && *t.action->dueDate >= monday &&
             *t.action->dueDate <= sunday)
      tasks.push_back(t);
  }

  // The week counts as empty only with no Me Dos at all, nothing taken from goals and no filter
  // set, so a filtered week showing nothing is not called empty.
  week.empty = plan.meDos.empty() && daily.empty() && weekly.empty() && tasks.empty() && !filter;

  // Ranked order sets these two lists: Me Dos due before Monday are carried with their due phrase,
  // and those with no due day go to any time. Those due from Monday on are left out here; only
  // ones due this week reach a day tile below.
  for (const RankedMeDo& entry : ranked) {
    const MeDo& meDo = *entry.meDo;
    if (!passesFilter(meDo, filter)) continue;
    if (meDo.due && *meDo.due < monday) week.carried.push_back(meDoLine(plan, cards, meDo, true, today));
    else if (!meDo.due) week.anyTime.push_back(meDoLine(plan, cards, meDo, false, today));
  }

  for (const DateKey& day : daysFromTo(monday, sunday)) {
    WeekDay tile;
    tile.day = day;
    tile.weekday = std::string(weekdayName(day));
    tile.date = shortDate(day);
    tile.label = tile.weekday + ", " + tile.date;
    tile.today = day == today;

    std::vector<const MeDo*> due;
    for (const MeDo& meDo : plan.meDos)
      if (meDo.due == day && passesFilter(meDo, filter)) due.push_back(&meDo);
    // Open first, then the highest priority.
    std::stable_sort(due.begin(), due.end(), [](const MeDo* a, const MeDo* b) {
      if (a->done != b->done) return !a->done;
      return a->priority > b->priority;
    });
    // The progress count covers Me Dos, dated tasks and daily habits alike.
    int doneCount = 0;
    for (const MeDo* meDo : due) {
      tile.meDos.push_back(meDoLine(plan, cards, *meDo, false, today));
      doneCount += meDo->done ? 1 : 0;
    }
    for (const Taken& t : tasks) {
      if (*t.action->dueDate != day) continue;
      ActionLine line = lineOf(t);
      line.done = t.action->done;
      // A dated task is ticked against today, not against its due day, unlike daily habits.
      line.tickDay = today;
      doneCount += line.done ? 1 : 0;
      tile.actions.push_back(line);
    }
    for (const Taken& t : daily) {
      ActionLine line = lineOf(t);
      line.done = doneOn(*t.action, day);
      // Days after today are locked and get no tick day, so a daily habit cannot be ticked ahead.
      line.locked = day > today;
      if (!line.locked) line.tickDay = day;
      doneCount += line.done ? 1 : 0;
      tile.actions.push_back(line);
    }
    const std::size_t items = tile.meDos.size() + tile.actions.size();
    tile.nothing = items == 0;
    // Progress shows only on past days with items, so a past day with two of three items done
    // reads "2 of 3 done". Today and later days show none.
    if (day < today && items > 0)
      tile.progress = std::to_string(doneCount) + " of " + std::to_string(items) + " done";
    week.days.push_back(std::move(tile));
  }

  // A weekly habit is done for the week if any day from Monday to Sunday is in its done dates. Its
  // tick day is then the first such day, or else today.
  for (const Taken& t : weekly) {
    ActionLine line = lineOf(t);
    line.tickDay = today;
    for (const DateKey& day : daysFromTo(monday, sunday))
      if (doneOn(*t.action, day)) {
        line.done = true;
        line.tickDay = day;
        break;
      }
    week.weekly.push_back(line);
  }
  return week;
}

}  // namespace lumaro
