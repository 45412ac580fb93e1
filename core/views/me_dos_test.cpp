/*
 * Tests buildMeDos for the To Do and Done panels, the filter chips and hasWeekActions, building
 * small plans with the helpers below. Each plan goes through the fixture's Scored wrapper, whose
 * plan and index buildMeDos takes, with today fixed at kToday. Most cases sit in tables checked in
 * a loop, and each is tagged with its name so a failure points at its case.
 */
#include "views/me_dos.h"

#include <gtest/gtest.h>

#include "scoring/calendar.h"
#include "views/view_fixture.h"

namespace lumaro {
namespace {

using namespace views_fixture;

constexpr const char* kToday = "2026-12-16";  // a Wednesday

// Builds an open Me Do; createdAt breaks ties of urgency and due date, and a smaller value counts
// as older.
MeDo meDo(std::string id, std::optional<DateKey> due = std::nullopt, double priority = 5, Time createdAt = 0) {
  MeDo d;
  d.id = std::move(id);
  d.item = "Item " + d.id;
  d.due = std::move(due);
  d.priority = priority;
  d.createdAt = createdAt;
  return d;
}

// Ids in row order, so a panel's whole order compares at once.
std::vector<std::string> idsOf(const std::vector<MeDoRow>& rows) {
  std::vector<std::string> ids;
  for (const MeDoRow& row : rows) ids.push_back(row.meDoId);
  return ids;
}

TEST(MeDosToDo, RanksByUrgencyAndBreaksTiesByDueThenAge) {
  using Ids = std::vector<std::string>;
  const struct {
    const char* name;
    std::vector<MeDo> meDos;
    Ids order;
  } cases[] = {
      // 5 with no date: 10; 3 due tomorrow: 6 + 13 = 19.
      {"a near date beats a higher priority", {meDo("a", {}, 5), meDo("b", "2026-12-17", 3)}, {"b", "a"}},
      // Both 14 + 10: the earlier due date goes first whatever the list order.
      {"equal urgency: earlier due first", {meDo("late", "2026-12-17", 4.5), meDo("soon", "2026-12-16", 4)}, {"soon", "late"}},
      {"equal urgency and due: older first", {meDo("new", "2026-12-20", 5, 200), meDo("old", "2026-12-20", 5, 100)}, {"old", "new"}},
      // A missing due date sorts after every date when urgency ties: 10 + 0 against 5 * 2 + 0 (due in 14 days).
      {"no due after a far date", {meDo("none", {}, 5), meDo("far", "2026-12-30", 5)}, {"far", "none"}},
      {"overdue first", {meDo("high", {}, 10), meDo("over", "2026-12-01", 1)}, {"over", "high"}},
  };
  // Each case builds a fresh plan with no args. Every list is given in the reverse of the expected
  // result, so a pass shows the ranking rather than the plan order.
  for (const auto& c : cases) {
    Plan plan;
    plan.meDos = c.meDos;
    Scored s(plan);
    const MeDosView view = buildMeDos(s.plan, s.index, kToday, {});
    EXPECT_EQ(idsOf(view.toDo.rows), c.order) << c.name;
  }
}

TEST(MeDosToDo, RowsSayWhenAndWhy) {
  Plan plan;
  MeDo over = meDo("over", "2026-12-10", 5);
  MeDo today = meDo("today", "2026-12-16");
  MeDo tomorrow = meDo("tomorrow", "2026-12-17");
  MeDo any = meDo("any", {}, 9);
  any.motivation = "  ";
  tomorrow.motivation = "Sleep";
  tomorrow.scorecards = {ScorecardId::money};
  tomorrow.goalId = "g1";
  any.goalId = "gone";
  plan.goals = {goal("g1")};
  // over is due Dec 10 and today and tomorrow are due soon, while any has no date but priority 9,
  // names a goal missing from the plan and has a blank motivation.
  plan.meDos = {over, today, tomorrow, any};
  Scored s(plan);
  const MeDosView view = buildMeDos(s.plan, s.index, kToday, {});
  ASSERT_EQ(idsOf(view.toDo.rows), (std::vector<std::string>{"over", "today", "tomorrow", "any"}));
  const struct {
    std::size_t at;
    const char* when;
    std::optional<std::string> reason;
  } cases[] = {
      {0, "Dec 10", "Overdue"}, {1, "Today", "Due today"}, {2, "Tomorrow", "Due soon"}, {3, "Any time", "High priority"}};
  for (const auto& c : cases) {
    const MeDoRow& row = view.toDo.rows[c.at];
    EXPECT_EQ(row.when, c.when) << row.meDoId;
    // Each open row here carries a reason; only its label is compared.
    EXPECT_EQ(row.reason ? std::optional(row.reason->label) : std::nullopt, c.reason) << row.meDoId;
    // Only the dated rows carry dueHidden.
    EXPECT_EQ(row.dueHidden.has_value(), row.meDoId != "any") << row.meDoId;
  }
  const MeDoRow& withGoal = view.toDo.rows[2];
  // The goal name comes from the fixture's goal("g1"), and the scorecard name from the plan's
  // scorecards.
  EXPECT_EQ(withGoal.goalName, "Goal g1");
  EXPECT_EQ(withGoal.motivation, "Sleep");
  ASSERT_EQ(withGoal.scorecards.size(), 1u);
  EXPECT_EQ(withGoal.scorecards[0].name, "Money and Me");
  // A goal id that names no goal shows no goal; a blank motivation shows nothing.
  EXPECT_FALSE(view.toDo.rows[3].goalName);
  EXPECT_FALSE(view.toDo.rows[3].motivation);
}

TEST(MeDosToDo, ATickedRowKeepsItsPlaceWhileItIsRemembered) {
  Plan plan;
  plan.meDos = {meDo("a", "2026-12-16"), meDo("b", "2026-12-17"), meDo("c", "2026-12-18"), meDo("d", "2026-12-19")};
  plan.meDos[1].done = true;
  plan.meDos[1].doneAt = noonOf(kToday);
  // b and d are done; b has a doneAt and d has none, and both can still come back through a ticked
  // place.
  plan.meDos[3].done = true;
  using Ids = std::vector<std::string>;
  const struct {
    const char* name;
    std::vector<TickedPlace> ticked;
    Ids rows;
  } cases[] = {
      {"nothing remembered", {}, {"a", "c"}},
      {"back at its place", {{"b", 1}}, {"a", "b", "c"}},
      {"a place past the end goes last", {{"b", 9}}, {"a", "c", "b"}},
      {"in the order of their places", {{"d", 2}, {"b", 1}}, {"a", "b", "d", "c"}},
      {"one gone from the plan is left out", {{"zz", 0}, {"b", 0}}, {"b", "a", "c"}},
      // Ticked open again: it ranks as any open Me Do and is not shown twice.
      {"open again", {{"a", 0}}, {"a", "c"}},
  };
  // Each case passes only its ticked places; with none, just the open a and c show, in ranked
  // order.
  for (const auto& c : cases) {
    Scored s(plan);
    MeDosArgs args;
    args.ticked = c.ticked;
    const MeDosView view = buildMeDos(s.plan, s.index, kToday, args);
    EXPECT_EQ(idsOf(view.toDo.rows), c.rows) << c.name;
    // Rows put back by a tick carry no reason, unlike ranked rows.
    for (const MeDoRow& row : view.toDo.rows)
      if (row.done) EXPECT_FALSE(row.reason) << c.name;
  }
}

TEST(MeDosFilter, ChipsCountTheirPoolAndEmptyWordsFollowTheFilter) {
  Plan plan;
  MeDo a = meDo("a");
  a.scorecards = {ScorecardId::healthy, ScorecardId::money};
  MeDo b = meDo("b");
  b.scorecards = {ScorecardId::healthy};
  MeDo done = meDo("c");
  done.done = true;
  done.scorecards = {ScorecardId::people};
  // a holds healthy and money, b holds healthy, and the done c holds people; the To Do pool is a
  // and b.
  plan.meDos = {a, b, done};
  Scored s(plan);

  const MeDosView all = buildMeDos(s.plan, s.index, kToday, {});
  EXPECT_EQ(all.showToDo, "To do 2");
  EXPECT_EQ(all.showDone, "Done 1");
  // Five chips: All, then the four scorecards, with healthy, people and money at 1, 2 and 3.
  ASSERT_EQ(all.toDo.chips.size(), 5u);
  EXPECT_EQ(all.toDo.chips[0].count, 2);
  EXPECT_TRUE(all.toDo.chips[0].pressed);
  EXPECT_EQ(all.toDo.chips[1].count, 2);  // Healthy Me
  EXPECT_EQ(all.toDo.chips[2].count, std::nullopt);  // Me and People: none open
  EXPECT_EQ(all.toDo.chips[3].count, 1);
  // Done chips count the done pool, so people counts c.
  EXPECT_EQ(all.done.chips[2].count, 1);

  const struct {
    ScorecardId filter;
    std::vector<std::string> toDo;
    std::string empty;
    bool showAll;
    std::string doneEmpty;
  } cases[] = {
      {ScorecardId::money, {"a"}, "Nothing to do for Money and Me right now.", true, "Nothing done for Money and Me yet."},
      {ScorecardId::better, {}, "Nothing to do for A Better Me right now.", true, "Nothing done for A Better Me yet."},
  };
  // Under a filter the rows narrow. For better no row passes, yet Show all is offered since a and
  // b are open. The done panel is empty each time because c holds only people.
  for (const auto& c : cases) {
    MeDosArgs args;
    args.filter = c.filter;
    const MeDosView view = buildMeDos(s.plan, s.index, kToday, args);
    EXPECT_EQ(idsOf(view.toDo.rows), c.toDo);
    EXPECT_EQ(view.toDo.empty, c.empty);
    EXPECT_EQ(view.toDo.showAll, c.showAll);
    EXPECT_EQ(view.done.empty, c.doneEmpty);
    EXPECT_TRUE(view.done.rows.empty());
    // The counts of Show stay unfiltered.
    EXPECT_EQ(view.showToDo, "To do 2");
  }

  // Everything done: no "Show all" even while filtered.
  Plan finished;
  // The only Me Do is done, so nothing is open for the filter to hide and the plain wording stays.
  finished.meDos = {done};
  Scored f(finished);
  MeDosArgs args;
  args.filter = ScorecardId::money;
  const MeDosView view = buildMeDos(f.plan, f.index, kToday, args);
  EXPECT_FALSE(view.toDo.showAll);
  EXPECT_EQ(view.toDo.empty, "All clear. Add a Me Do when the next thing comes up.");
}

TEST(MeDosDone, MostRecentFirstAndSaysTheDay) {
  Plan plan;
  MeDo older = meDo("older");
  older.done = true;
  older.doneAt = noonOf("2026-12-15");
  MeDo newer = meDo("newer");
  newer.done = true;
  newer.doneAt = noonOf("2026-12-16");
  MeDo never = meDo("never");
  never.done = true;
  MeDo far = meDo("far");
  far.done = true;
  far.doneAt = noonOf("2026-11-02");
  // never has no doneAt and sorts last as if ticked at 0; the plan order differs from the result,
  // so the check shows the sort.
  plan.meDos = {never, older, far, newer};
  Scored s(plan);
  const MeDosView view = buildMeDos(s.plan, s.index, kToday, {});
  EXPECT_EQ(idsOf(view.done.rows), (std::vector<std::string>{"newer", "older", "far", "never"}));
  const std::vector<std::string> when = {view.done.rows[0].when, view.done.rows[1].when, view.done.rows[2].when,
                                         view.done.rows[3].when};
  // Today and yesterday are lowered inside the phrase, an older day is the short date, and no
  // doneAt gives plain Done.
  EXPECT_EQ(when, (std::vector<std::string>{"Done today", "Done yesterday", "Done Nov 2", "Done"}));
}

TEST(MeDosPage, SaysWhetherThereIsAnythingForTheWeek) {
  const struct {
    const char* name;
    ActionKind kind;
    std::optional<DateKey> due;
    GoalState state;
    bool has;
  } cases[] = {
      {"a habit", ActionKind::habit, {}, GoalState::active, true},
      {"a dated task", ActionKind::task, "2027-02-01", GoalState::active, true},
      {"a task without a date", ActionKind::task, {}, GoalState::active, false},
      {"a habit of a goal for later", ActionKind::habit, {}, GoalState::later, false},
  };
  // Each case is one action of goal g; only a habit or a dated task of an active goal counts,
  // however far off the date is.
  for (const auto& c : cases) {
    Plan plan;
    plan.goals = {goal("g", ScorecardId::healthy, 1, c.state)};
    MeAction action;
    action.id = "a";
    action.goalId = "g";
    action.kind = c.kind;
    action.dueDate = c.due;
    plan.actions = {action};
    Scored s(plan);
    EXPECT_EQ(buildMeDos(s.plan, s.index, kToday, {}).hasWeekActions, c.has) << c.name;
  }
}

}  // namespace
}  // namespace lumaro
