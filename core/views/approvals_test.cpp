/*
 * Tests the approvals page and the wording its proposal cards use. basePlan gives a fixed plan
 * with one active goal and one in Later, a measure with target 4, and one open Me Do. proposalOf
 * builds proposals whose option ids are the proposal id followed by -o1, -o2 and so on. Each test
 * wraps its plan in Scored and then checks optionWords for single changes, proposalCard for which
 * options survive, and buildApprovals for the tile, the card order and the earlier rows; the last
 * test checks the toast.
 */
#include "views/approvals.h"

#include <gtest/gtest.h>

#include "plan/canonical_json.h"
#include "scoring/calendar.h"
#include "views/proposal_words.h"
#include "views/view_fixture.h"

namespace lumaro {
namespace {

using namespace views_fixture;

// Relative days are counted from this date, so Dec 15 reads Yesterday and Dec 1 a plain date.
constexpr const char* kToday = "2026-12-16";  // a Wednesday

Plan basePlan() {
  Plan p;
  // The second goal is in Later, so changes aimed at it no longer fit.
  p.goals = {goal("g"), goal("later", ScorecardId::people, 1, GoalState::later)};
  p.goals[0].name = "Walk more";
  p.goals[0].endDate = "2027-03-01";
  p.goals[1].name = "Call Mom";
  // m on goal g is a how-often measure with target 4, the value the same-target cases repeat so
  // that they no longer fit.
  p.measures = {measure("m", "g", MeasureKind::howOften, 4), measure("m2", "later")};
  MeDo open;
  open.id = "d1";
  open.item = "Stretch in the morning";
  // This open Me Do is what the already-held case collides with.
  p.meDos = {open};
  return p;
}

Proposal proposalOf(std::string id, ProposalKind kind, std::vector<std::pair<std::string, std::string>> options,
                    Time createdAt = noonOf(kToday)) {
  Proposal p;
  p.id = id;
  p.kind = kind;
  p.key = "key:" + id;
  p.title = "Title " + id;
  p.reason = "Reason " + id;
  p.createdAt = createdAt;
  int n = 0;
  // Option ids are numbered from 1 within each proposal; the earlier-decisions test picks chose-o2
  // by that scheme.
  for (auto& [label, change] : options) p.options.push_back({id + "-o" + std::to_string(++n), label, change, {}});
  return p;
}

TEST(OptionWords, SaysWhatEachChangeWouldDoAndWhetherItStillFits) {
  // effect is what the card says before approving and done the wording after it; applies is false
  // wherever the change no longer fits the plan, and changesPlan is false only for changes that
  // open a screen or the check-in.
  const struct {
    const char* name;
    const char* change;
    const char* effect;
    const char* done;
    bool applies;
    bool changesPlan;
  } cases[] = {
      {"a Me Action", R"({"type":"addAction","goalId":"g","text":"Walk after lunch","kind":"task"})",
       "Adds 1 Me Action to Walk more: Walk after lunch.", "Added 1 Me Action to Walk more", true, true},
      {"a Me Action ending a sentence", R"({"type":"addAction","goalId":"g","text":"Walk now!","kind":"task"})",
       "Adds 1 Me Action to Walk more: Walk now!", "Added 1 Me Action to Walk more", true, true},
      {"a Me Action for a goal in Later", R"({"type":"addAction","goalId":"later","text":"Call","kind":"task"})",
       "This no longer fits your plan.", "Added 1 Me Action to Call Mom", false, true},
      {"a later date", R"({"type":"moveDate","goalId":"g","endDate":"2027-03-29"})",
       "Moves the end date from Mar 1 to Mar 29.", "End date moved to Mar 29", true, true},
      // The store moves a date only later, so an earlier one is not offered.
      {"an earlier date", R"({"type":"moveDate","goalId":"g","endDate":"2027-02-01"})",
       "This no longer fits your plan.", "End date moved to Feb 1", false, true},
      {"the same date", R"({"type":"moveDate","goalId":"g","endDate":"2027-03-01"})",
       "This no longer fits your plan.", "End date moved to Mar 1", false, true},
      {"a lower target", R"({"type":"setTarget","measureId":"m","target":3})",
       "Changes my target from 4 days per week to 3 days per week. Past weeks are scored against the new target "
       "too, so their faces can change.",
       "My target is now 3 days per week", true, true},
      {"the same target", R"({"type":"setTarget","measureId":"m","target":4})", "This no longer fits your plan.",
       "My target is now 4 days per week", false, true},
      {"a measure that is gone", R"({"type":"setTarget","measureId":"gone","target":3})",
       "This no longer fits your plan.", "", false, true},
      {"a Me Do for a goal", R"({"type":"addMeDo","item":"Walk 10 minutes","scorecards":["healthy"],"goalId":"g","priority":8})",
       "Adds 1 Me Do for Walk more: Walk 10 minutes.", "Added 1 Me Do", true, true},
      {"a Me Do without a goal", R"({"type":"addMeDo","item":"Rest?","scorecards":["healthy"],"priority":8})",
       "Adds 1 Me Do: Rest?", "Added 1 Me Do", true, true},
      // An open Me Do of the same item, whatever its case: the store would refuse it.
      {"a Me Do already held", R"({"type":"addMeDo","item":"stretch in the MORNING ","scorecards":["healthy"],"priority":8})",
       "This no longer fits your plan.", "Added 1 Me Do", false, true},
      {"three Me Dos",
       R"({"type":"batch","changes":[{"type":"addMeDo","item":"A","scorecards":["healthy"],"priority":8},{"type":"addMeDo","item":"B","scorecards":["healthy"],"priority":8},{"type":"addMeDo","item":"C","scorecards":["healthy"],"priority":8}]})",
       "Adds 3 Me Dos.", "Added 3 Me Dos", true, true},
      {"Me Dos, a Me Action and a goal",
       R"({"type":"batch","changes":[{"type":"addMeDo","item":"A","scorecards":["healthy"],"priority":8},{"type":"addMeDo","item":"B","scorecards":["healthy"],"priority":8},{"type":"addAction","goalId":"g","text":"T","kind":"task"}]})",
       "Adds 2 Me Dos and 1 Me Action.", "Added 2 Me Dos and 1 Me Action", true, true},
      // With a change of another kind the batch counts only the changes that still fit.
      {"mixed kinds",
       R"({"type":"batch","changes":[{"type":"moveDate","goalId":"g","endDate":"2027-04-01"},{"type":"setTarget","measureId":"m","target":4},{"type":"addMeDo","item":"A","scorecards":["healthy"],"priority":8}]})",
       "Makes 2 changes to your plan.", "Made 2 changes", true, true},
      {"a batch where nothing fits",
       R"({"type":"batch","changes":[{"type":"setTarget","measureId":"m","target":4}]})",
       "This no longer fits your plan.", "Made 0 changes", false, true},
      {"the weekly review", R"({"type":"open","route":"review"})",
       "Opens the weekly review. Nothing in your plan changes.", "", true, false},
      {"a goal by its name", R"({"type":"open","route":"goal.g"})", "Opens Walk more. Nothing in your plan changes.", "",
       true, false},
      {"a goal that is gone", R"({"type":"open","route":"goal.nope"})",
       "Opens the goal. Nothing in your plan changes.", "", true, false},
      {"a scorecard by its name", R"({"type":"open","route":"scorecard.money"})",
       "Opens Money and Me. Nothing in your plan changes.", "", true, false},
      {"a route that cannot be read", R"({"type":"open","route":"nowhere"})",
       "Opens a screen. Nothing in your plan changes.", "", true, false},
      {"a check-in", R"({"type":"none"})", "Opens your check-in. Nothing is saved until you check in.", "", true,
       false},
  };
  // In the mixed batch the later date and the new Me Do fit but the repeated target does not,
  // hence Makes 2 changes; a batch whose every change fails reads as no longer fitting.
  const Plan p = basePlan();
  Scored s{p};
  for (const auto& c : cases) {
    const OptionWords words = optionWords(s.plan, s.index, kToday, std::string(c.change));
    EXPECT_EQ(words.effect, c.effect) << c.name;
    // An empty done string means the case does not check that wording.
    if (std::string(c.done).size()) EXPECT_EQ(words.done, c.done) << c.name;
    EXPECT_EQ(words.applies, c.applies) << c.name;
    EXPECT_EQ(words.changesPlan, c.changesPlan) << c.name;
  }
}

TEST(OptionWords, ANewGoalSaysItsFirstTargetOverItsLength) {
  // A six-week goal whose only measure targets 5 nights a week; the effect names that first target
  // over the goal's length.
  const char* draft = R"({"type":"addGoal","draft":{"scorecardId":"healthy","alsoIn":[],"area":"Sleep","name":"Sleep by 11","want":"","why":"","weeks":6,"rhythm":"weekly","measures":[{"id":"x","goalId":"","kind":"howOften","role":"do","label":"Nights in bed by 11","unit":"nights","period":"week","target":5}],"firstAction":"Set a bedtime alarm","libraryId":"h-sleep"}})";
  Scored s{basePlan()};
  const OptionWords words = optionWords(s.plan, s.index, kToday, std::string(draft));
  EXPECT_EQ(words.effect, "Adds the goal Sleep by 11 to Healthy Me. My target: 5 nights per week over 6 weeks.");
  EXPECT_EQ(words.done, "Goal added: Sleep by 11");
  EXPECT_TRUE(words.applies);
}

TEST(ProposalCard, KeepsTheOptionsThatFitAndSaysWhatApproveDoes) {
  const std::string later = R"({"type":"moveDate","goalId":"g","endDate":"2027-03-29"})";
  const std::string same = R"({"type":"setTarget","measureId":"m","target":4})";
  const std::string review = R"({"type":"open","route":"review"})";
  Plan p = basePlan();
  // course's first option repeats the current target and no longer fits; stale has only that
  // option; two has two options that both fit.
  p.proposals = {
      proposalOf("course", ProposalKind::courseCorrection, {{"Lower my target", same}, {"Move the date", later}},
                 noonOf("2026-12-15")),
      proposalOf("review", ProposalKind::weeklyReview, {{"Start the review", review}}, noonOf("2026-12-01")),
      proposalOf("stale", ProposalKind::balance, {{"Lower my target", same}}),
      proposalOf("nudge", ProposalKind::checkInNudge, {{"Check in now", R"({"type":"none"})"}}),
      proposalOf("two", ProposalKind::courseCorrection, {{"Move the date", later}, {"Also later", later}}),
  };
  p.proposals[0].goalId = "g";
  Scored s{p};
  // Only the date move survives, and it is not suggested because the proposal's own first option
  // was dropped; created Dec 15, the card reads Proposed yesterday.
  const ProposalCard course = proposalCard(s.plan, s.index, kToday, s.plan.proposals[0]);
  ASSERT_EQ(course.options.size(), 1u);
  EXPECT_EQ(course.options[0].label, "Move the date");
  EXPECT_FALSE(course.options[0].suggested) << "the proposal's first option no longer fits";
  EXPECT_TRUE(course.ifYouApprove);
  EXPECT_EQ(course.approveLabel, "Approve");
  EXPECT_EQ(course.proposed, "Proposed yesterday");
  ASSERT_TRUE(course.goal);
  EXPECT_EQ(course.kindLabel, "Course correction");

  // A single open-type option lends its label to the approve button, and the card has no If you
  // approve line.
  const ProposalCard review_ = proposalCard(s.plan, s.index, kToday, s.plan.proposals[1]);
  EXPECT_EQ(review_.approveLabel, "Start the review");
  EXPECT_FALSE(review_.ifYouApprove);
  EXPECT_EQ(review_.proposed, "Proposed Dec 1");

  // With every option gone the card keeps no options but still shows its four balance entries.
  const ProposalCard stale = proposalCard(s.plan, s.index, kToday, s.plan.proposals[2]);
  EXPECT_TRUE(stale.options.empty());
  EXPECT_EQ(stale.balance.size(), 4u);

  // Raised today, the nudge has no proposed line at all.
  const ProposalCard nudge = proposalCard(s.plan, s.index, kToday, s.plan.proposals[3]);
  EXPECT_EQ(nudge.approveLabel, "Check in now");
  EXPECT_TRUE(nudge.options[0].opensCheckIn);
  EXPECT_FALSE(nudge.proposed) << "raised today";

  // Two fitting options give a choice, with only the first suggested and the button left as
  // Approve.
  const ProposalCard two = proposalCard(s.plan, s.index, kToday, s.plan.proposals[4]);
  EXPECT_TRUE(two.choose);
  EXPECT_TRUE(two.options[0].suggested);
  EXPECT_FALSE(two.options[1].suggested);
  EXPECT_EQ(two.approveLabel, "Approve");
}

TEST(Approvals, TheApproveAllTileAndTheCardsHeadings) {
  const std::string meDo = R"({"type":"addMeDo","item":"A","scorecards":["healthy"],"priority":8})";
  const std::string review = R"({"type":"open","route":"review"})";
  // Fewer than two waiting, or all of them only opening, means no tile: then the Waiting heading
  // shows, titles stay at level 3, and a lone card is primary. With a tile the Waiting heading
  // goes and titles drop to level 2.
  const struct {
    const char* name;
    std::vector<std::pair<ProposalKind, std::string>> waiting;
    std::optional<std::string> title;
    std::optional<std::string> text;
    int level;
    bool waitingHeading;
    bool primary;
  } cases[] = {
      {"none", {}, std::nullopt, std::nullopt, 3, false, false},
      {"one", {{ProposalKind::vitalFew, meDo}}, std::nullopt, std::nullopt, 3, true, true},
      {"two that only open", {{ProposalKind::weeklyReview, review}, {ProposalKind::weeklyReview, review}},
       std::nullopt, std::nullopt, 3, true, false},
      {"two to approve", {{ProposalKind::vitalFew, meDo}, {ProposalKind::balance, meDo}}, "2 proposals are waiting",
       "Approve all takes the first choice of each proposal and skips the ones that only open a screen.", 2, false,
       false},
      {"one will stay",
       {{ProposalKind::vitalFew, meDo}, {ProposalKind::weeklyReview, review}, {ProposalKind::balance, meDo}},
       "3 proposals are waiting",
       "Approve all takes the first choice of each proposal and skips the ones that only open a screen, so 1 will "
       "stay here.",
       2, false, false},
  };
  for (const auto& c : cases) {
    Plan p = basePlan();
    int n = 0;
    for (const auto& [kind, change] : c.waiting)
      p.proposals.push_back(proposalOf("p" + std::to_string(++n), kind, {{"Do it", change}}));
    Scored s{p};
    const ApprovalsView view = buildApprovals(s.plan, s.index, kToday, {});
    EXPECT_EQ(view.approveAll.has_value(), c.title.has_value()) << c.name;
    if (view.approveAll && c.title) {
      EXPECT_EQ(view.approveAll->title, *c.title) << c.name;
      EXPECT_EQ(view.approveAll->text, *c.text) << c.name;
    }
    EXPECT_EQ(view.headingLevel, c.level) << c.name;
    EXPECT_EQ(view.waitingHeading, c.waitingHeading) << c.name;
    EXPECT_EQ(view.primaryId.has_value(), c.primary) << c.name;
  }
}

TEST(Approvals, CardsStandInKindOrderThenNewestFirst) {
  const std::string meDo = R"({"type":"addMeDo","item":"A","scorecards":["healthy"],"priority":8})";
  Plan p = basePlan();
  // vital-new and vital-old share the default creation time, so plan order alone places them; kind
  // order puts evaluate before the vital few and both before the nudge.
  p.proposals = {proposalOf("nudge", ProposalKind::checkInNudge, {{"Check in now", R"({"type":"none"})"}}),
                 proposalOf("vital-new", ProposalKind::vitalFew, {{"Add", meDo}}),
                 proposalOf("evaluate", ProposalKind::evaluate, {{"Open the goal", R"({"type":"open","route":"goal.g"})"}}),
                 proposalOf("vital-old", ProposalKind::vitalFew, {{"Add", meDo}})};
  Scored s{p};
  std::vector<std::string> ids;
  for (const ProposalCard& card : buildApprovals(s.plan, s.index, kToday, {}).cards) ids.push_back(card.id);
  EXPECT_EQ(ids, (std::vector<std::string>{"evaluate", "vital-new", "vital-old", "nudge"}));
}

TEST(Approvals, EarlierDecisionsNewestFirstWithWhatWasChosen) {
  const std::string later = R"({"type":"moveDate","goalId":"g","endDate":"2027-03-29"})";
  Plan p = basePlan();
  // The second option, chose-o2, is marked chosen, so the row names Move the date.
  Proposal chose = proposalOf("chose", ProposalKind::courseCorrection, {{"Add a Me Action", later}, {"Move the date", later}});
  chose.state = ProposalState::approved;
  chose.chosenOptionId = "chose-o2";
  chose.decidedAt = noonOf("2026-12-15");
  Proposal part = proposalOf("part", ProposalKind::vitalFew, {{"Add 3 Me Dos", later}});
  part.state = ProposalState::approved;
  // Two of three steps added, which the row shows as Added 2 of 3 steps with the chip Approved in
  // part.
  part.partial = ProposalSteps{2, 3, {}};
  part.decidedAt = noonOf(kToday);
  // Dismissed without a decision time, so its row is dated Dec 10, its creation day.
  Proposal dismissed = proposalOf("no", ProposalKind::balance, {{"Open", later}}, noonOf("2026-12-10"));
  dismissed.state = ProposalState::dismissed;
  // Stored in another order, the rows must come back by decision time: today, then yesterday, then
  // Dec 10.
  p.proposals = {dismissed, chose, part};
  Scored s{p};
  const ApprovalsView view = buildApprovals(s.plan, s.index, kToday, {});
  ASSERT_EQ(view.earlier.size(), 3u);
  EXPECT_EQ(view.earlier[0].line, "The vital few · Added 2 of 3 steps · Today");
  EXPECT_EQ(view.earlier[0].chip, "Approved in part");
  EXPECT_EQ(view.earlier[1].line, "Course correction · Chose: Move the date · Yesterday");
  EXPECT_EQ(view.earlier[1].chip, "Approved");
  // Without a decision time, its raising stands in for it.
  EXPECT_EQ(view.earlier[2].line, "Balance · Dec 10");
  EXPECT_EQ(view.earlier[2].chip, "Dismissed");
  EXPECT_FALSE(view.earlier[2].approved);
  // basePlan has goals, so the empty-state action is Check in.
  EXPECT_EQ(view.emptyAction, "Check in");
}

TEST(Approvals, TheToastAfterApproveAll) {
  // Zero approvals still reads as plural; one stale proposal is it, two are them.
  EXPECT_EQ(approveAllToast(1, 0), "Approved 1 proposal");
  EXPECT_EQ(approveAllToast(2, 1), "Approved 2 proposals. 1 no longer fit your plan, so nothing changed for it");
  EXPECT_EQ(approveAllToast(0, 2), "Approved 0 proposals. 2 no longer fit your plan, so nothing changed for them");
}

}  // namespace
}  // namespace lumaro
