/*
 * Tests the proposal functions and applyChange. planWith gives a fixture plan one goal "g", one
 * measure "m" with target 4, and the given proposals. The tests rely on the fixture naming a
 * proposal's options by its id plus "-o1", "-o2" and so on, in order. Table-driven tests rebuild
 * the plan for each case, so the effect of one case's change cannot reach the next.
 */
#include "store/proposals.h"

#include <gtest/gtest.h>

#include "store/changes.h"
#include "store/store_fixture.h"

namespace lumaro {
namespace {

using namespace fixture;

// kMoveLater moves goal g's end date later than the fixture's and kMoveEarlier moves it earlier;
// the cases show that only the later move takes effect.
const char* kMoveLater = R"({"type":"moveDate","goalId":"g","endDate":"2026-04-01"})";
const char* kMoveEarlier = R"({"type":"moveDate","goalId":"g","endDate":"2026-02-01"})";

Plan planWith(std::vector<Proposal> proposals) {
  Plan p = plan();
  p.goals = {goal("g")};
  p.measures = {measure("m", "g", 4)};
  p.proposals = std::move(proposals);
  return p;
}

TEST(DecideProposal, ReportsWhatBecameOfIt) {
  struct Case {
    const char* name;
    std::string proposalId;
    std::optional<std::string> optionId;
    Decision result;
    ProposalState state;
    std::optional<std::string> chosen;
  };
  // An unknown option is dismissed without applying anything. An open change counts as taking
  // effect, so its proposal is approved. An unknown proposal leaves the plan's proposal waiting.
  const Case cases[] = {
      {"a change that takes effect", "p", "p-o1", Decision::approved, ProposalState::approved, "p-o1"},
      {"a date that is not later", "p", "p-o2", Decision::stale, ProposalState::dismissed, std::nullopt},
      {"no option", "p", std::nullopt, Decision::dismissed, ProposalState::dismissed, std::nullopt},
      {"an unknown option", "p", "nope", Decision::dismissed, ProposalState::dismissed, std::nullopt},
      {"an unknown proposal", "nope", "p-o1", Decision::none, ProposalState::waiting, std::nullopt},
      {"an open change", "p", "p-o3", Decision::approved, ProposalState::approved, "p-o3"},
  };
  for (const Case& c : cases) {
    Plan p = planWith({proposal("p", {kMoveLater, kMoveEarlier, R"({"type":"open","route":"review"})"})});
    Session s;
    EXPECT_EQ(decideProposal(p, c.proposalId, c.optionId, s.context, s.change), c.result) << c.name;
    EXPECT_EQ(p.proposals[0].state, c.state) << c.name;
    EXPECT_EQ(p.proposals[0].chosenOptionId, c.chosen) << c.name;
    // decidedAt is checked only when a decision was made; "none" stamps nothing.
    if (c.result != Decision::none) EXPECT_EQ(p.proposals[0].decidedAt, kNow) << c.name;
  }
}

// A dismissed proposal returns none, and its change is not applied, so the goal keeps the
// fixture's end date.
TEST(DecideProposal, ADecidedProposalIsNotDecidedAgain) {
  Plan p = planWith({proposal("p", {kMoveLater}, std::nullopt, ProposalState::dismissed)});
  Session s;
  EXPECT_EQ(decideProposal(p, "p", "p-o1", s.context, s.change), Decision::none);
  EXPECT_EQ(p.goals[0].endDate, "2026-03-01");
}

TEST(ApplyChange, TakesEffectOnlyWhereItStillFits) {
  struct Case {
    const char* change;
    bool tookEffect;
  };
  // A setTarget equal to the current target does nothing. Changes naming the "later" goal
  // "resting" do nothing. addMeDo is skipped when its item matches an existing Me Do once trimmed
  // and lower-cased, so "elan vitals", which differs by a letter, is added. A batch takes effect
  // if any of its changes does, and "none" counts as taking effect.
  const Case cases[] = {
      {R"({"type":"setTarget","measureId":"m","target":3})", true},
      {R"({"type":"setTarget","measureId":"m","target":4})", false},  // the same target
      {R"({"type":"setTarget","measureId":"nope","target":3})", false},
      {R"({"type":"addAction","goalId":"g","text":"Stretch","kind":"habit"})", true},
      {R"({"type":"addAction","goalId":"resting","text":"Stretch","kind":"habit"})", false},
      {R"({"type":"addMeDo","item":"  BOOK a run ","scorecards":["healthy"],"priority":8})", false},
      // Compared in lower case as JavaScript's toLowerCase has it, beyond ASCII too.
      {R"({"type":"addMeDo","item":"\u00e9lan VITAL","scorecards":[],"priority":8})", false},
      {R"({"type":"addMeDo","item":"\u039f\u0394\u039f\u03a3","scorecards":[],"priority":8})", false},
      {R"({"type":"addMeDo","item":"\u00e9lan vitals","scorecards":[],"priority":8})", true},
      {R"({"type":"addMeDo","item":"Book a walk","scorecards":["healthy"],"priority":8,"goalId":"resting"})", false},
      {R"({"type":"addMeDo","item":"Book a walk","scorecards":["healthy"],"priority":8,"goalId":"g"})", true},
      {R"({"type":"batch","changes":[{"type":"setTarget","measureId":"m","target":4},{"type":"none"}]})", true},
      {R"({"type":"batch","changes":[{"type":"setTarget","measureId":"m","target":4}]})", false},
      {R"({"type":"none"})", true},
  };
  for (const Case& c : cases) {
    Plan p = planWith({});
    // A second goal in the later state, which changes aimed at it cannot touch.
    p.goals.push_back(goal("resting", ScorecardId::healthy, 2, GoalState::later));
    MeDo open;
    open.id = "d";
    open.item = "Book a run";
    MeDo accented = open;
    accented.id = "d2";
    accented.item = "\u00C9lan vital";
    MeDo greek = open;
    greek.id = "d3";
    greek.item = "\u03bf\u03b4\u03bf\u03c2";  // final sigma
    p.meDos = {open, accented, greek};
    Session s;
    rapidjson::Document doc;
    doc.Parse(c.change);
    EXPECT_EQ(applyChange(p, doc, s.context, s.change), c.tookEffect) << c.change;
  }
}

// The batch goes on after its first change fails (a date that is not later) and still applies the
// target.
TEST(ApplyChange, TriesEveryChangeOfABatch) {
  Plan p = planWith({});
  Session s;
  rapidjson::Document doc;
  doc.Parse(R"({"type":"batch","changes":[{"type":"moveDate","goalId":"g","endDate":"2020-01-01"},
      {"type":"setTarget","measureId":"m","target":2}]})");
  EXPECT_TRUE(applyChange(p, doc, s.context, s.change));
  EXPECT_EQ(p.measures[0].target, 2);
}

// Two calls with bad arguments leave the count at 2. The final call takes the stored count to 2 +
// 3 = 5, which reaches the stored 5, so the count is cleared.
TEST(SettleProposal, CountsStepsUntilTheyAreAllDone) {
  Plan p = planWith({proposal("p", {R"({"type":"none"})"})});
  Session s;
  settleProposal(p, "p", 2, 5, s.context, s.change);
  EXPECT_EQ(p.proposals[0].state, ProposalState::approved);
  EXPECT_EQ(p.proposals[0].chosenOptionId, "p-o1");
  ASSERT_TRUE(p.proposals[0].partial);
  EXPECT_EQ(p.proposals[0].partial->added, 2);
  EXPECT_EQ(p.proposals[0].partial->of, 5);

  settleProposal(p, "p", 3, 1, s.context, s.change);  // of < added: nothing
  EXPECT_EQ(p.proposals[0].partial->added, 2);
  settleProposal(p, "p", 0, 5, s.context, s.change);  // fewer than one: nothing
  EXPECT_EQ(p.proposals[0].partial->added, 2);

  settleProposal(p, "p", 3, 3, s.context, s.change);
  EXPECT_FALSE(p.proposals[0].partial);
}

// All steps done at once approve the proposal without leaving a count.
TEST(SettleProposal, AllStepsAtOnceLeaveNoCount) {
  Plan p = planWith({proposal("p", {R"({"type":"none"})"})});
  Session s;
  settleProposal(p, "p", 4, 4, s.context, s.change);
  EXPECT_EQ(p.proposals[0].state, ProposalState::approved);
  EXPECT_FALSE(p.proposals[0].partial);
}

// "opens" stays waiting even though its second option would move the date. "stale" is dismissed.
// "done" is left alone (no decidedAt), and the end date moved is the one from "moves".
TEST(ApproveAllProposals, LeavesThoseThatOpenAPageWaiting) {
  Plan p = planWith({proposal("opens", {R"({"type":"open","route":"review"})", kMoveLater}),
                     proposal("moves", {kMoveLater}), proposal("stale", {kMoveEarlier}),
                     proposal("done", {kMoveLater}, std::nullopt, ProposalState::dismissed)});
  Session s;
  approveAllProposals(p, s.context, s.change);
  EXPECT_EQ(p.proposals[0].state, ProposalState::waiting);
  EXPECT_EQ(p.proposals[1].state, ProposalState::approved);
  EXPECT_EQ(p.proposals[2].state, ProposalState::dismissed);
  EXPECT_EQ(p.proposals[3].decidedAt, std::nullopt);
  EXPECT_EQ(p.goals[0].endDate, "2026-04-01");
}

// "again" reuses the key of the dismissed "old" and is dropped. "twice" repeats the key of "new",
// which comes earlier in the list, so "twice" is dropped as well. The kept ones keep their order
// at the front.
TEST(RaiseProposals, AddsOnlyKeysNotYetInThePlanAtTheFront) {
  Plan p = planWith({proposal("old", {R"({"type":"none"})"}, std::nullopt, ProposalState::dismissed)});
  Proposal again = proposal("again", {R"({"type":"none"})"});
  again.key = "key:old";
  Proposal twice = proposal("twice", {R"({"type":"none"})"});
  twice.key = "key:new";
  Session s;
  const std::string none = R"({"type":"none"})";
  raiseProposals(p, {again, proposal("new", {none}), proposal("other", {none}), twice}, s.context, s.change);
  EXPECT_EQ(idsOf(p.proposals), (std::vector<std::string>{"new", "other", "old"}));
  EXPECT_EQ(s.change.proposals.put, (std::vector<std::string>{"new", "other"}));
}

// Both raised proposals take the id "old". Each gets a new id beginning with "p", distinct from
// "old" and from each other, and the change reports the new ids.
TEST(RaiseProposals, AProposalAboutSomethingNewWhoseIdIsTakenGetsANewId) {
  Plan p = planWith({proposal("old", {R"({"type":"none"})"})});
  Proposal sameId = proposal("old", {R"({"type":"none"})"});
  sameId.key = "key:else";
  Proposal sameAgain = proposal("old", {R"({"type":"none"})"});
  sameAgain.key = "key:third";
  Session s;
  raiseProposals(p, {sameId, sameAgain}, s.context, s.change);
  ASSERT_EQ(p.proposals.size(), 3u);
  EXPECT_EQ(p.proposals[2].id, "old");
  EXPECT_EQ(p.proposals[0].key, "key:else");
  EXPECT_EQ(p.proposals[0].id.rfind('p', 0), 0u);
  EXPECT_NE(p.proposals[0].id, "old");
  EXPECT_NE(p.proposals[1].id, "old");
  EXPECT_NE(p.proposals[0].id, p.proposals[1].id);
  EXPECT_EQ(s.change.proposals.put, (std::vector<std::string>{p.proposals[0].id, p.proposals[1].id}));
}

}  // namespace
}  // namespace lumaro
