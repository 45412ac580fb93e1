// Me Actions, Me Dos, notes and lists.
#include <gtest/gtest.h>

#include "store/actions.h"
#include "store/me_dos.h"
#include "store/notes.h"
#include "store/store_fixture.h"

namespace lumaro {
namespace {

using namespace fixture;

// A habit action with id "a" on goal "g", with the given repeat and done dates.
MeAction habit(Repeat repeat, std::vector<DateKey> done = {}) {
  MeAction a;
  a.id = "a";
  a.goalId = "g";
  a.kind = ActionKind::habit;
  a.repeat = repeat;
  a.doneDates = std::move(done);
  return a;
}

TEST(ToggleActionDone, FollowsTheKindOfAction) {
  struct Case {
    const char* name;
    MeAction action;
    DateKey day;
    std::vector<DateKey> doneDates;
  };
  MeAction task;
  task.id = "a";
  task.kind = ActionKind::task;
  // 2025-12-15 is a Monday. A weekly habit done on Sunday the 14th can still be marked on the
  // 16th, since the two fall in different weeks. Toggling on the 18th removes the 16th, which
  // shares its week, and keeps the 14th.
  const Case cases[] = {
      {"a daily habit marks the day", habit(Repeat::daily, {"2025-12-14"}), "2025-12-15",
       {"2025-12-14", "2025-12-15"}},
      {"a daily habit unmarks the day", habit(Repeat::daily, {"2025-12-14", "2025-12-15"}), "2025-12-14",
       {"2025-12-15"}},
      {"a weekly habit marks the day", habit(Repeat::weekly, {"2025-12-14"}), "2025-12-16",
       {"2025-12-14", "2025-12-16"}},
      {"a weekly habit clears its week", habit(Repeat::weekly, {"2025-12-14", "2025-12-16"}), "2025-12-18",
       {"2025-12-14"}},
      {"a task is done on the day", task, "2025-12-15", {"2025-12-15"}},
  };
  for (const Case& c : cases) {
    Plan p = plan();
    p.actions = {c.action};
    Session s;
    toggleActionDone(p, "a", c.day, s.context, s.change);
    EXPECT_EQ(p.actions[0].doneDates, c.doneDates) << c.name;
  }
}

TEST(ToggleActionDone, ATaskDoneTwiceIsOpenAgain) {
  Plan p = plan();
  MeAction task;
  task.id = "a";
  task.kind = ActionKind::task;
  p.actions = {task};
  Session s;
  // With no day given, the action is marked on the fixture's today, 2025-12-15. A second toggle
  // clears both `done` and the date.
  toggleActionDone(p, "a", std::nullopt, s.context, s.change);
  EXPECT_TRUE(p.actions[0].done);
  EXPECT_EQ(p.actions[0].doneDates, std::vector<DateKey>{"2025-12-15"});
  toggleActionDone(p, "a", std::nullopt, s.context, s.change);
  EXPECT_FALSE(p.actions[0].done);
  EXPECT_TRUE(p.actions[0].doneDates.empty());
}

TEST(AddAction, ComesLastInItsGoalsOrder) {
  Plan p = plan();
  p.goals = {goal("g"), goal("h")};
  Session s;
  // Order counts only the actions of the same goal: h's action does not count for g, so Walk gets
  // 0 and Stretch 1. A habit defaults to a daily repeat, a task gets none, and an unknown goal
  // adds nothing.
  addAction(p, "h", {"Other", ActionKind::task}, s.context, s.change);
  addAction(p, "g", {" Walk ", ActionKind::task}, s.context, s.change);
  const auto second = addAction(p, "g", {"Stretch", ActionKind::habit}, s.context, s.change);
  EXPECT_EQ(second->order, 1);
  EXPECT_EQ(second->repeat, Repeat::daily);
  EXPECT_EQ(p.actions[1].text, "Walk");
  EXPECT_FALSE(p.actions[1].repeat);
  EXPECT_FALSE(addAction(p, "nope", {"Lost", ActionKind::task}, s.context, s.change));
}

TEST(AddMeDo, HoldsThePriorityAndScorecardsToTheirLimits) {
  struct Case {
    std::optional<double> given;
    double priority;
  };
  // The priority defaults to 5, is held to 1..10 and rounded to the nearest whole: 0 gives 1, 12
  // gives 10, 6.5 gives 7 and 3.4 gives 3. Five scorecards with people given twice leave four.
  for (const Case& c : {Case{std::nullopt, 5}, Case{0, 1}, Case{12, 10}, Case{6.5, 7}, Case{3.4, 3}}) {
    Plan p = plan();
    Session s;
    MeDoInput input;
    input.item = " Call mum ";
    input.priority = c.given;
    input.scorecards = {ScorecardId::people, ScorecardId::healthy, ScorecardId::money, ScorecardId::better,
                        ScorecardId::people};
    const MeDo d = addMeDo(p, input, s.context, s.change);
    EXPECT_EQ(d.priority, c.priority);
    EXPECT_EQ(d.item, "Call mum");
    EXPECT_EQ(d.scorecards.size(), 4u);
  }
}

TEST(ToggleMeDo, DoneOpenAndDoneAgainLeavesOneEntry) {
  Plan p = plan();
  MeDo d;
  d.id = "d";
  p.meDos = {d};
  Session s;
  // Done then undone leaves no `doneAt`. The third toggle stamps the new now, and undoing has
  // taken back the earlier points, so only one "Me Do done" entry is left.
  toggleMeDo(p, "d", s.context, s.change);
  toggleMeDo(p, "d", s.context, s.change);
  EXPECT_FALSE(p.meDos[0].doneAt);
  s.context.now = kNow + 1000;
  toggleMeDo(p, "d", s.context, s.change);
  EXPECT_EQ(p.meDos[0].doneAt, kNow + 1000);
  ASSERT_EQ(p.points.size(), 1u);
  EXPECT_EQ(p.points[0].reason, "Me Do done");
}

TEST(Notes, NewEntriesAndKeepsakesGoFirstAndListsLast) {
  Plan p = plan();
  Session s;
  // New journal entries go in front, a missing date becomes today, and the text is trimmed.
  // Keepsakes also go in front, while lists are appended, and a blank list name becomes "New
  // list".
  const JournalEntry first = addJournal(p, {std::nullopt, " One ", {}, {}, 3}, s.context, s.change);
  const JournalEntry second = addJournal(p, {"2025-12-01", "Two"}, s.context, s.change);
  EXPECT_EQ(idsOf(p.journal), (std::vector<std::string>{second.id, first.id}));
  EXPECT_EQ(first.text, "One");
  EXPECT_EQ(first.date, "2025-12-15");

  addMotivation(p, {KeepsakeKind::quote, "a"}, s.context, s.change);
  const Keepsake latest = addMotivation(p, {KeepsakeKind::quote, "b"}, s.context, s.change);
  EXPECT_EQ(p.motivation.front().id, latest.id);

  addList(p, "Groceries", s.context, s.change);
  const PlanList blank = addList(p, "   ", s.context, s.change);
  EXPECT_EQ(blank.name, "New list");
  EXPECT_EQ(p.lists.back().id, blank.id);
}

TEST(EditMeDo, LaysTheFormOverTheMeDoAndKeepsItsTick) {
  Plan p = plan();
  Session s;
  MeDoInput input;
  input.item = "Call mum";
  input.motivation = "She worries";
  const MeDo added = addMeDo(p, input, s.context, s.change);
  toggleMeDo(p, added.id, s.context, s.change);
  MeDoInput changed;
  changed.item = "  Call mum tonight ";
  // A blank description becomes none, an empty goal id clears the goal, and a priority of 0.4 is
  // held at 1. The done tick, its time and `createdAt` come from the existing Me Do, not from the
  // form.
  changed.description = "   ";
  changed.motivation = " Because ";
  changed.goalId = "";
  changed.priority = 0.4;
  editMeDo(p, added.id, changed, s.change);
  const MeDo& d = p.meDos[0];
  EXPECT_EQ(d.item, "Call mum tonight");
  EXPECT_FALSE(d.description);
  EXPECT_EQ(d.motivation, "Because");
  EXPECT_FALSE(d.goalId);
  EXPECT_EQ(d.priority, 1);
  EXPECT_TRUE(d.done);
  EXPECT_EQ(d.doneAt, kNow);
  EXPECT_EQ(d.createdAt, added.createdAt);
  editMeDo(p, "nope", changed, s.change);  // no such Me Do: nothing happens
  EXPECT_EQ(p.meDos.size(), 1u);
}

TEST(ListLines, AddedTrimmedWithTheirOwnIdsAndANameLeftBlankIsNamed) {
  Plan p = plan();
  Session s;
  const PlanList list = addList(p, "Groceries", s.context, s.change);
  const auto milk = addListLine(p, list.id, "  Milk ", s.context, s.change);
  ASSERT_TRUE(milk);
  EXPECT_EQ(milk->text, "Milk");
  EXPECT_EQ(milk->id.rfind("ln", 0), 0u);
  // Line text is trimmed and cut to 200 characters, and each line gets its own id starting with
  // "ln". A blank line or an unknown list adds nothing.
  const auto eggs = addListLine(p, list.id, std::string(250, 'e'), s.context, s.change);
  ASSERT_TRUE(eggs);
  EXPECT_EQ(eggs->text.size(), 200u);
  EXPECT_NE(eggs->id, milk->id);
  EXPECT_FALSE(addListLine(p, list.id, "  ", s.context, s.change));
  EXPECT_FALSE(addListLine(p, "nope", "Bread", s.context, s.change));
  ASSERT_EQ(p.lists[0].lines.size(), 2u);

  p.lists[0].name = " \t";
  // Only a blank name is replaced; a name with text stays exactly as typed, spaces included.
  finishListName(p, list.id, s.change);
  EXPECT_EQ(p.lists[0].name, "New list");
  p.lists[0].name = " Shop ";
  finishListName(p, list.id, s.change);
  EXPECT_EQ(p.lists[0].name, " Shop ");
}

TEST(PutJournal, MarksTheEntryEdited) {
  Plan p = plan();
  Session s;
  JournalEntry entry = addJournal(p, {std::nullopt, "One"}, s.context, s.change);
  entry.text = "Changed";
  s.context.now = kNow + 5;
  // Putting an edited entry replaces it whole and stamps `editedAt` with the current now.
  putJournal(p, entry, s.context, s.change);
  EXPECT_EQ(p.journal[0].text, "Changed");
  EXPECT_EQ(p.journal[0].editedAt, kNow + 5);
}

}  // namespace
}  // namespace lumaro
