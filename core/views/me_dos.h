// The Me Dos page: To Do for Me ranked by urgency, Done most recent first,
// the filter chips of each, and This week (me_do_week.cpp). Everything the
// page lists, orders and counts is decided here; the page draws it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/scorecards.h"
#include "plan/records.h"
#include "scoring/score_index.h"
#include "wording/due.h"

namespace lumaro {

// A Me Do ticked in the To Do list a moment ago, and the place its row had.
struct TickedPlace {
  std::string meDoId;
  int place = 0;
};

struct MeDosArgs {
  std::optional<ScorecardId> filter;
  std::vector<TickedPlace> ticked;
};

struct MeDoChip {
  ScorecardId id;
  std::string name;
  std::string hue;
};

struct MeDoReason {
  std::string key;    // "overdue", "dueToday", ...
  std::string label;  // "Overdue", "Due today", ...
};

// A row of To Do for Me or Done.
struct MeDoRow {
  std::string meDoId;
  std::string item;
  bool done = false;
  std::optional<std::string> dueHidden;  // "Due " before the day, read but not shown
  std::string when;                      // "Today", "Jan 5", "Any time", "Done today"
  std::string priority;                  // "7"
  std::optional<MeDoReason> reason;
  std::vector<MeDoChip> scorecards;
  std::optional<std::string> goalId;  // only while the goal exists
  std::optional<std::string> goalName;
  std::optional<std::string> motivation;
};

// The chips of one pool: "All" with the pool's size, then each scorecard.
struct FilterChip {
  std::optional<ScorecardId> id;  // none for "All"
  std::string name;
  std::string hue;
  std::optional<int> count;  // shown when above 0
  bool pressed = false;
};

struct MeDoPanel {
  std::vector<MeDoRow> rows;
  std::string empty;   // what shows without rows
  bool showAll = false;  // "Show all" clears a filter that hides every open Me Do
  std::vector<FilterChip> chips;
};

// A Me Do in This week: the item and "Due today · Priority 5 · Goal name".
struct MeDoLine {
  std::string meDoId;
  std::string item;
  bool done = false;
  std::string detail;
};

// A Me Action in This week.
struct ActionLine {
  std::string actionId;
  std::string text;
  std::string goalId;
  std::string goalName;
  bool habit = false;
  bool done = false;
  bool locked = false;        // a day still to come: no checkbox
  std::optional<DateKey> tickDay;  // the day a tick records
};

struct WeekDay {
  DateKey day;
  std::string label;    // "Tuesday, Dec 15"
  std::string weekday;  // "Tuesday"
  std::string date;     // "Dec 15"
  bool today = false;
  std::optional<std::string> progress;  // past days with items: "2 of 3 done"
  bool nothing = false;                 // "Nothing planned"
  std::vector<MeDoLine> meDos;
  std::vector<ActionLine> actions;  // the tasks due that day, then the daily habits
};

struct MeDoWeek {
  bool empty = false;  // the empty state instead
  std::vector<MeDoLine> carried;
  std::vector<WeekDay> days;
  std::vector<MeDoLine> anyTime;
  std::vector<ActionLine> weekly;
};

struct MeDosView {
  bool any = false;              // the plan has a Me Do
  bool hasWeekActions = false;   // some active goal's Me Action is a habit or has a due date
  std::optional<ScorecardId> filter;
  std::optional<std::string> filterName;
  std::string showToDo;  // "To do 3"
  std::string showDone;  // "Done 1"
  MeDoPanel toDo;
  MeDoPanel done;
  MeDoWeek week;
};

MeDosView buildMeDos(const Plan& plan, const ScoreIndex& index, const DateKey& today, const MeDosArgs& args);

// "Today", "Tomorrow" and "Yesterday" in lower case, for inside a phrase
// ("Due tomorrow", "Done today"); other days as the short date.
std::string relativeDayInPhrase(const DateKey& day, const DateKey& ref);

// The four scorecards as this plan names and colours them, resolved once per
// view rather than once per row.
struct PlanScorecards {
  std::vector<Scorecard> cards;  // in scorecard order
  explicit PlanScorecards(const Plan& plan);
  const Scorecard& of(ScorecardId id) const { return cards[static_cast<std::size_t>(id)]; }
};

// This week's part of the page, over the open Me Dos already ranked.
MeDoWeek buildMeDoWeek(const Plan& plan, const PlanScorecards& cards, const std::vector<RankedMeDo>& ranked,
                       const DateKey& today, const std::optional<ScorecardId>& filter);

// A Me Do passes the filter when there is none or it holds the scorecard.
bool passesFilter(const MeDo& meDo, const std::optional<ScorecardId>& filter);

}  // namespace lumaro
