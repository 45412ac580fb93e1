/*
 * Tests the goal store against small fixture plans, each test building its own plan and Session,
 * whose context and change are passed to every call. Adding from a draft is checked for trimming,
 * alsoIn cleanup, start and end dates, rank, the Later overflow and the one-time plan-started
 * points. State changes, reordering, and the cleaning of helps and supports links follow. Removal
 * is checked for its cascade into measures, check-ins, actions, Me Do and note links, and into
 * proposals nested at any depth.
 */
#include "store/goals.h"

#include <gtest/gtest.h>

#include "store/points.h"
#include "store/store_fixture.h"

namespace lumaro {
namespace {

using namespace fixture;

// The texts carry stray spaces so the tests can see them trimmed. The single measure has an empty
// id and goal id, as a draft's measures do, so the store must fill both in.
GoalDraft draft(ScorecardId scorecard = ScorecardId::healthy) {
  GoalDraft d;
  d.scorecardId = scorecard;
  d.name = "  Walk more ";
  d.want = " Walk ";
  d.why = "Health ";
  d.weeks = 4;
  d.measures = {measure("", "")};
  return d;
}

TEST(AddGoalFromDraft, BuildsTheGoalItsMeasuresAndFirstStep) {
  Plan p = plan();
  Session s;
  GoalDraft d = draft();
  // The goal's own scorecard is listed first here; the expectation below shows it dropped from
  // alsoIn while the other three keep their order.
  d.alsoIn = {ScorecardId::healthy, ScorecardId::people, ScorecardId::money, ScorecardId::better};
  d.firstAction = "Buy shoes";
  const Goal g = addGoalFromDraft(p, d, {}, s.context, s.change);

  EXPECT_EQ(g.name, "Walk more");
  EXPECT_EQ(g.why, "Health");
  EXPECT_EQ(g.alsoIn, (std::vector<ScorecardId>{ScorecardId::people, ScorecardId::money, ScorecardId::better}));
  // The start is the session's today and the end lies weeks × 7 days later, so 4 weeks gives 28
  // days.
  EXPECT_EQ(g.startDate, "2025-12-15");
  EXPECT_EQ(g.endDate, "2026-01-12");
  EXPECT_EQ(g.state, GoalState::active);
  // The plan has no active healthy goal, so nextRank gives 1.
  EXPECT_EQ(g.rank, 1);
  ASSERT_EQ(p.measures.size(), 1u);
  EXPECT_EQ(p.measures[0].goalId, g.id);
  ASSERT_EQ(p.actions.size(), 1u);
  EXPECT_EQ(p.actions[0].text, "Buy shoes");
  // The draft's first action becomes a task action.
  EXPECT_EQ(p.actions[0].kind, ActionKind::task);
  // The new goal is noted once, as a put in the goals list change.
  EXPECT_EQ(s.change.goals.put, std::vector<std::string>{g.id});
}

TEST(AddGoalFromDraft, GivesPlanStartedOnceAndNeverToASample) {
  Plan p = plan();
  Session s;
  // Adding twice in one plan must give only one points entry.
  addGoalFromDraft(p, draft(), {}, s.context, s.change);
  addGoalFromDraft(p, draft(), {}, s.context, s.change);
  ASSERT_EQ(p.points.size(), 1u);
  EXPECT_EQ(p.points[0].reason, "Plan started");
  EXPECT_EQ(p.points[0].amount, 20);

  // A sample plan gets no points, even with the same session.
  Plan sample = plan();
  sample.isSample = true;
  addGoalFromDraft(sample, draft(), {}, s.context, s.change);
  EXPECT_TRUE(sample.points.empty());
}

TEST(AddGoalFromDraft, ASeventhActiveGoalGoesToLaterWithTheNextRank) {
  Plan p = plan();
  // Six active healthy goals with ranks 1 to 6 fill kActiveGoalsPerScorecard. The money goal at
  // rank 9 must not count toward either the limit or the rank.
  for (int i = 1; i <= 6; ++i) p.goals.push_back(goal("g" + std::to_string(i), ScorecardId::healthy, i));
  p.goals.push_back(goal("elsewhere", ScorecardId::money, 9));
  Session s;
  const Goal seventh = addGoalFromDraft(p, draft(), {}, s.context, s.change);
  EXPECT_EQ(seventh.state, GoalState::later);
  // The rank is the highest active rank, 6, plus one. A goal sent to Later still takes it.
  EXPECT_EQ(seventh.rank, 7);

  // The limit is the pages' to keep: activating it later still works.
  setGoalState(p, seventh.id, GoalState::active, s.change);
  // Becoming active takes nextRank again. The seventh goal was not active, so the active ranks are
  // still 1 to 6 and it gets 7 once more.
  EXPECT_EQ(p.goals.back().state, GoalState::active);
  EXPECT_EQ(p.goals.back().rank, 7);
}

TEST(AddGoalFromDraft, OptionsChooseTheStateAndStart) {
  Plan p = plan();
  Session s;
  // GoalOptions is given as state then start date. The end date follows from that start plus the
  // draft's 4 weeks, not from today.
  const Goal g = addGoalFromDraft(p, draft(), {GoalState::later, "2026-01-05"}, s.context, s.change);
  EXPECT_EQ(g.state, GoalState::later);
  EXPECT_EQ(g.startDate, "2026-01-05");
  EXPECT_EQ(g.endDate, "2026-02-02");
}

TEST(NextRank, CountsOnlyActiveGoalsOfTheScorecardAndKeepsGaps) {
  Plan p = plan();
  p.goals = {goal("a", ScorecardId::healthy, 1), goal("b", ScorecardId::healthy, 4),
             goal("c", ScorecardId::healthy, 9, GoalState::done), goal("d", ScorecardId::people, 7)};
  // Goals a (rank 1) and b (rank 4) are the only active healthy goals, so 4 + 1 = 5. The done goal
  // c and the people goal d are ignored. Ranks are never renumbered to close gaps.
  EXPECT_EQ(nextRank(p, ScorecardId::healthy), 5);
  // Leaving b out leaves only a, so 1 + 1 = 2.
  EXPECT_EQ(nextRank(p, ScorecardId::healthy, "b"), 2);
  // A scorecard with no goals starts at 1.
  EXPECT_EQ(nextRank(p, ScorecardId::money), 1);
}

TEST(SetGoalState, LeavingActiveKeepsTheRankAndDropsWaitingProposals) {
  Plan p = plan();
  p.goals = {goal("a", ScorecardId::healthy, 3)};
  p.proposals = {proposal("p1", {R"({"type":"none"})"}, "a"),
                 proposal("p2", {R"({"type":"none"})"}, "a", ProposalState::approved),
                 proposal("p3", {R"({"type":"none"})"}, "other")};
  Session s;
  // Goal a leaves the active state while its rank stays 3. Only p1, left in the helper's default
  // state, is dropped. The approved p2 and p3, which belongs to another goal, stay.
  setGoalState(p, "a", GoalState::later, s.change);
  EXPECT_EQ(p.goals[0].rank, 3);
  EXPECT_EQ(idsOf(p.proposals), (std::vector<std::string>{"p2", "p3"}));
}

TEST(ReorderGoals, RanksListedGoalsOfThatScorecardOnly) {
  Plan p = plan();
  p.goals = {goal("a", ScorecardId::healthy, 1), goal("b", ScorecardId::healthy, 2),
             goal("c", ScorecardId::healthy, 5), goal("d", ScorecardId::people, 1)};
  Session s;
  // Place in the list gives the rank: b gets 1 and a gets 2. Goal d is listed but belongs to
  // people, so it keeps 1. Goal c is not listed and keeps 5.
  reorderGoals(p, ScorecardId::healthy, {"b", "a", "d"}, s.change);
  EXPECT_EQ(p.goals[0].rank, 2);
  EXPECT_EQ(p.goals[1].rank, 1);
  EXPECT_EQ(p.goals[2].rank, 5);
  EXPECT_EQ(p.goals[3].rank, 1);
}

TEST(SetGoalHelps, CleansTheList) {
  struct Case {
    std::vector<std::string> given;
    std::optional<std::vector<std::string>> helps;
  };
  // Goal a starts with helps {"c"} in every case, so each result shows the call replacing the list
  // rather than merging into it.
  const Case cases[] = {
      {{"b", "c"}, std::vector<std::string>{"b", "c"}},
      {{"a", "b"}, std::vector<std::string>{"b"}},          // never itself
      {{"b", "nope", "b", "c"}, std::vector<std::string>{"b", "c"}},  // unknown and repeats dropped
      {{"a", "nope"}, std::nullopt},                         // nothing left removes the field
      {{}, std::nullopt},
  };
  for (const Case& c : cases) {
    Plan p = plan();
    p.goals = {goal("a"), goal("b"), goal("c")};
    p.goals[0].helps = std::vector<std::string>{"c"};
    Session s;
    setGoalHelps(p, "a", c.given, s.change);
    // The given list labels a failing case.
    EXPECT_EQ(p.goals[0].helps, c.helps) << testing::PrintToString(c.given);
  }
}

TEST(SetGoalSupports, TrimsAndCutsTheNames) {
  Plan p = plan();
  p.goals = {goal("a")};
  Session s;
  const std::string longName(100, 'x');
  // The third field, a 100-character name padded with spaces, is trimmed and then cut to 80
  // characters. The fourth is only trimmed.
  setGoalSupports(p, "a", SupportsLink{"we1", "wg1", "  " + longName + "  ", " Read ", {}}, s.change);
  ASSERT_TRUE(p.goals[0].supports);
  EXPECT_EQ(p.goals[0].supports->weName, std::string(80, 'x'));
  EXPECT_EQ(p.goals[0].supports->goalName, "Read");
  // No link removes the field.
  setGoalSupports(p, "a", std::nullopt, s.change);
  EXPECT_FALSE(p.goals[0].supports);
}

class RemoveGoal : public testing::Test {
 protected:
  // Goal a hangs on every kind of record. b helps only a, c helps a and b, measure ma has
  // check-ins c1 and c3, and one action, one Me Do and one note name a.
  void SetUp() override {
    p = plan();
    p.goals = {goal("a"), goal("b"), goal("c")};
    p.goals[1].helps = std::vector<std::string>{"a"};
    p.goals[2].helps = std::vector<std::string>{"a", "b"};
    p.measures = {measure("ma", "a"), measure("mb", "b")};
    p.checkIns = {checkIn("c1", "ma"), checkIn("c2", "mb"), checkIn("c3", "ma")};
    MeAction action;
    action.id = "act";
    action.goalId = "a";
    p.actions = {action};
    MeDo meDo;
    meDo.id = "d1";
    meDo.goalId = "a";
    p.meDos = {meDo};
    JournalEntry note;
    note.id = "j1";
    note.goalId = "a";
    p.journal = {note};
  }
  Plan p;
  Session s;
};

TEST_F(RemoveGoal, TakesItsMeasuresCheckInsAndActionsAndUnlinksTheRest) {
  removeGoal(p, "a", s.change);
  EXPECT_EQ(idsOf(p.goals), (std::vector<std::string>{"b", "c"}));
  // b's list held only a, so the field goes rather than staying empty.
  EXPECT_FALSE(p.goals[0].helps);  // its only entry was the removed goal
  // c keeps its link to b.
  EXPECT_EQ(p.goals[1].helps, std::vector<std::string>{"b"});
  EXPECT_EQ(idsOf(p.measures), std::vector<std::string>{"mb"});
  EXPECT_EQ(idsOf(p.checkIns), std::vector<std::string>{"c2"});
  EXPECT_TRUE(p.actions.empty());
  ASSERT_EQ(p.meDos.size(), 1u);
  EXPECT_FALSE(p.meDos[0].goalId);
  ASSERT_EQ(p.journal.size(), 1u);
  EXPECT_FALSE(p.journal[0].goalId);
  // Check-in removals are noted in list order.
  EXPECT_EQ(s.change.checkIns.removed, (std::vector<std::string>{"c1", "c3"}));
}

TEST_F(RemoveGoal, PrunesProposalsAtEveryDepth) {
  const std::string aStep = R"({"type":"addMeDo","item":"x","scorecards":[],"priority":8,"goalId":"a"})";
  const std::string bStep = R"({"type":"addMeDo","item":"y","scorecards":[],"priority":8,"goalId":"b"})";
  // about-a is about goal a and goes although it is dismissed. mixed and deep keep their b step at
  // whatever depth it sits. only-a goes although its second option is a none change. nested-only-a
  // goes once its inner batch empties. decided and plain stay.
  p.proposals = {
      proposal("about-a", {R"({"type":"none"})"}, "a", ProposalState::dismissed),
      proposal("mixed", {R"({"type":"batch","changes":[)" + aStep + "," + bStep + "]}"}),
      proposal("deep", {R"({"type":"batch","changes":[{"type":"batch","changes":[{"type":"batch","changes":[)" +
                        aStep + "," + bStep + "]}]}]}"}),
      proposal("only-a", {R"({"type":"batch","changes":[)" + aStep + "]}", R"({"type":"none"})"}),
      proposal("nested-only-a", {R"({"type":"batch","changes":[{"type":"batch","changes":[)" + aStep + "]}]}"}),
      proposal("decided", {R"({"type":"batch","changes":[)" + aStep + "]}"}, std::nullopt,
               ProposalState::approved),
      proposal("plain", {aStep}),
  };
  removeGoal(p, "a", s.change);
  EXPECT_EQ(idsOf(p.proposals), (std::vector<std::string>{"mixed", "deep", "decided", "plain"}));
  // The surviving proposals keep their relative order, so index 0 is mixed and index 1 is deep.
  EXPECT_EQ(p.proposals[0].options[0].change, change(R"({"type":"batch","changes":[)" + bStep + "]}"));
  EXPECT_EQ(p.proposals[1].options[0].change,
            change(R"({"type":"batch","changes":[{"type":"batch","changes":[{"type":"batch","changes":[)" + bStep +
                   "]}]}]}"));
  // Decided proposals and changes outside a batch stay as they are.
  EXPECT_EQ(p.proposals[2].options[0].change, change(R"({"type":"batch","changes":[)" + aStep + "]}"));
  EXPECT_EQ(p.proposals[3].options[0].change, change(aStep));
}

TEST_F(RemoveGoal, AnUnknownGoalChangesNothing) {
  const Plan before = p;
  removeGoal(p, "nope", s.change);
  // Plan equality covers every list, so no record was touched, and no goal id was noted.
  EXPECT_EQ(p, before);
  EXPECT_TRUE(s.change.goals.empty());
}

}  // namespace
}  // namespace lumaro
