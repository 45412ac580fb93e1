/*
 * Tests buildStart, which chooses the welcome, flow or hub form and words the hub's cards and
 * greeting, and buildStartFlow, which picks a flow's starting step, words and buttons, the skip
 * offer, the rank step's free slots, the borrow status and the order of kept goals. Most tests are
 * tables of cases run under SCOPED_TRACE, so a failure names its case. start() scores a plan and
 * builds the page with a fixed today. pick and ownPick build GoalPick values, and ordered() runs a
 * flow at step 2 and returns only the kept keys.
 */
#include "views/getting_started.h"

#include <gtest/gtest.h>

#include "content/question_sets.h"
#include "plan/plan_facts.h"
#include "views/view_fixture.h"

namespace lumaro {
namespace {

using namespace views_fixture;

// A fixed today is passed to every buildStart call, so results never depend on the clock.
constexpr const char* kToday = "2026-11-18";

Plan ownPlan() {
  // This creation time comes back as the first part of the memory key checked in
  // TheStepsWordsAndButtons.
  Plan p = emptyPlan(1'700'000'000'000);
  // The padding is on purpose. The hub must trim it and greet by the first name alone, "Sam".
  p.profile.name = "  Sam Rivers ";
  p.profile.onboardingDone = true;
  // With onboarding done and healthy set up, a plain start() lands on the hub form.
  p.profile.scorecardsSetUp = {ScorecardId::healthy};
  return p;
}

// Scored builds the scored plan and its index from p; the route id is the only argument the tests
// vary.
StartView start(const Plan& p, std::optional<std::string> routeId = std::nullopt) {
  Scored scored(p);
  return buildStart(scored.plan, scored.index, kToday, {std::move(routeId)});
}

// A sample plan always gets the welcome, and a plan not yet onboarded gets the flow even when the
// route names a scorecard. Otherwise the hub is shown, with opening set only when the route names
// a known scorecard that is not set up; "healthy" is set up and "g-12" is unknown, so neither
// opens.
TEST(GettingStarted, TheFormFollowsThePlanAndTheRoute) {
  const struct {
    const char* name;
    bool sample;
    bool onboardingDone;
    std::optional<std::string> routeId;
    std::string form;
    std::optional<ScorecardId> opening;
  } cases[] = {
      {"the example plan invites", true, true, std::nullopt, "welcome", std::nullopt},
      {"own plan, not started", false, false, "money", "flow", std::nullopt},
      {"started: the hub", false, true, std::nullopt, "hub", std::nullopt},
      {"a scorecard not set up opens its flow", false, true, "money", "hub", ScorecardId::money},
      {"a scorecard set up shows the hub", false, true, "healthy", "hub", std::nullopt},
      {"an unknown id shows the hub", false, true, "g-12", "hub", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Plan p = ownPlan();
    p.isSample = c.sample;
    p.profile.onboardingDone = c.onboardingDone;
    const StartView view = start(p, c.routeId);
    EXPECT_EQ(view.form, c.form);
    EXPECT_EQ(view.opening, c.opening);
    // Exactly one of welcome and hub is filled, matching the form, and the "flow" form fills
    // neither.
    EXPECT_EQ(view.welcome.has_value(), c.form == "welcome");
    EXPECT_EQ(view.hub.has_value(), c.form == "hub");
  }
}

// The set-up list names better first, yet knowMe comes out healthy then better, so its order is
// not the list's order. An empty list still yields healthy alone.
TEST(GettingStarted, GetToKnowMeAsksAboutTheScorecardsSetUp) {
  Plan p = ownPlan();
  p.profile.scorecardsSetUp = {ScorecardId::better, ScorecardId::healthy};
  EXPECT_EQ(start(p).knowMe, (std::vector<ScorecardId>{ScorecardId::healthy, ScorecardId::better}));
  p.profile.scorecardsSetUp.clear();
  EXPECT_EQ(start(p).knowMe, std::vector<ScorecardId>{ScorecardId::healthy});
}

// A plan with its own scorecards makes the welcome use that list's first name and hue instead of
// the built-in wording. Four tags and five step rows still come out.
TEST(GettingStarted, TheWelcomeNamesThePlansOwnFirstScorecard) {
  Plan p = ownPlan();
  p.isSample = true;
  p.scorecards.emplace();
  p.scorecards->push_back({ScorecardId::healthy, {"Body and Me", "Am I well?", {"Sleep"}, "plum", {}}});
  const StartWelcome welcome = *start(p).welcome;
  EXPECT_EQ(welcome.firstScorecard, "You start with Body and Me.");
  ASSERT_EQ(welcome.scorecards.size(), 4u);
  EXPECT_EQ(welcome.scorecards[0].hue, "plum");
  EXPECT_EQ(welcome.steps.size(), 5u);
}

// The greeting takes the first word of the trimmed name. A blank name drops the ", Sam" entirely,
// and when all four are set up the whole sentence changes, not just the count.
TEST(GettingStarted, TheHubGreetsByFirstNameAndCountsWhatIsSetUp) {
  const struct {
    const char* name;
    std::string profileName;
    std::vector<ScorecardId> setUp;
    std::string sub;
    std::string title;
  } cases[] = {
      {"one set up", "  Sam Rivers ", {ScorecardId::healthy},
       "Your plan is up and running, Sam. Add the other scorecards when you are ready. Each one takes about five "
       "minutes.",
       "1 of 4 scorecards set up"},
      {"no name leaves the comma out", " ", {ScorecardId::healthy},
       "Your plan is up and running. Add the other scorecards when you are ready. Each one takes about five minutes.",
       "1 of 4 scorecards set up"},
      {"all four", "Sam",
       {ScorecardId::healthy, ScorecardId::people, ScorecardId::money, ScorecardId::better},
       "All four scorecards are set up, Sam. Your whole life is on one screen now.", "4 of 4 scorecards set up"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Plan p = ownPlan();
    p.profile.name = c.profileName;
    p.profile.scorecardsSetUp = c.setUp;
    const StartHub hub = *start(p).hub;
    EXPECT_EQ(hub.sub, c.sub);
    EXPECT_EQ(hub.progress.title, c.title);
    EXPECT_EQ(hub.progress.ringLabel, c.title);
  }
}

TEST(GettingStarted, TheHubsCardsSayWhatEachScorecardHolds) {
  Plan p = ownPlan();
  // By the expected counts, h1 and h2 are healthy's two active goals and h3 its one goal in Later.
  // m1 is money's only goal, in Later.
  p.goals = {goal("h1"), goal("h2", ScorecardId::healthy, 2), goal("h3", ScorecardId::healthy, 0, GoalState::later),
             goal("m1", ScorecardId::money, 0, GoalState::later)};
  const StartHub hub = *start(p).hub;
  ASSERT_EQ(hub.cards.size(), 4u);
  const StartCard& healthy = hub.cards[0];
  EXPECT_EQ(healthy.chip, "Ready");
  EXPECT_EQ(healthy.counts, "2 active goals, 1 in Later");
  EXPECT_EQ(healthy.open, "Open Healthy Me");
  EXPECT_EQ(healthy.addGoalLabel, "Add a goal to Healthy Me");
  EXPECT_TRUE(healthy.reading);

  const StartCard& people = hub.cards[1];
  EXPECT_EQ(people.chip, "Not set up yet");
  EXPECT_EQ(people.about,
            "Family, friends and community. Ten quick statements, three example people, and your goals in order.");
  EXPECT_EQ(people.setUpButton, "Set up Me and People");
  // People is the primary card and money is not, though neither is set up. Money's about line also
  // counts the goal it already holds.
  EXPECT_TRUE(people.primary);
  EXPECT_FALSE(people.reading);

  const StartCard& money = hub.cards[2];
  EXPECT_EQ(money.about,
            "Earn, spend and save. You already have 1 goal here. Setting it up adds the check-up and example people.");
  EXPECT_FALSE(money.primary);
}

// The hub's third about row words the personality items by how many are answered: none, some with
// a count out of 20, or all.
TEST(GettingStarted, TheDeeperLineFollowsTheStatementsAnswered) {
  const auto items = personalityItems();
  const struct {
    const char* name;
    std::size_t answered;
    std::string line;
  } cases[] = {
      {"none", 0, "Optional. Twenty statements about five broad sides of you, about three minutes."},
      {"some", 7, "7 of 20 answered. Pick up where you left off."},
      {"all", items.size(), "Done. Open it to see your five traits in plain words."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Plan p = ownPlan();
    for (std::size_t i = 0; i < c.answered; ++i) p.personality.push_back({std::string(items[i].id), 3});
    // An answer to an id that is no item is added in every case and must not change the count.
    p.personality.push_back({"not-an-item", 3});
    EXPECT_EQ(start(p).hub->about[2].line, c.line);
  }
}

// ------------------------------------------------------------ flows

GoalPick pick(std::string key, std::optional<int> rating, int seq, bool kept = true) {
  // Builds a kept pick whose draft name is "Goal " plus its key. rating may be empty, and seq
  // gives the order in which picks were first touched, which breaks rating ties.
  GoalPick p;
  p.key = std::move(key);
  p.draft.name = "Goal " + p.key;
  p.kept = kept;
  p.rating = rating;
  p.seq = seq;
  return p;
}

GoalPick ownPick(std::string lineId, std::string line, bool kept = true) {
  // Own picks are keyed "own:" plus the goal line's id and carry the line text they were made
  // from. That text is compared with plan.goalLines.
  GoalPick p = pick("own:" + lineId, std::nullopt, 0, kept);
  p.source = PickSource::own;
  p.line = std::move(line);
  return p;
}

std::vector<std::string> ordered(const Plan& p, std::vector<GoalPick> picks, std::vector<std::string> order = {},
                                 bool touched = false) {
  // Step 2 of the three-step setup flow is rank. Only the ordered keys are returned.
  StartFlowArgs args;
  args.step = 2;
  args.flow.picks = std::move(picks);
  args.flow.order = std::move(order);
  args.flow.orderTouched = touched;
  return buildStartFlow(p, args).ordered;
}

// No name and no answers, so a first run starts at reflection.
Plan freshPlan() {
  Plan p = emptyPlan(1'700'000'000'000);
  return p;
}

// Covers startingStep's branches. Answers move a named first run to knowme or borrow, a blank name
// counts as none, a remembered index beats answers, and a remembered 4 in the three-step flow is
// clamped to rank.
TEST(StartFlow, AFlowStartsWhereTheMemoryOrTheAnswersSay) {
  const struct {
    const char* name;
    bool first;
    std::string profileName;
    int answered;
    std::optional<int> remembered;
    std::string step;
  } cases[] = {
      {"a new first run", true, "", 0, std::nullopt, "reflection"},
      {"restarted with a name and no statement", true, "Sam", 0, std::nullopt, "knowme"},
      {"restarted with one statement answered", true, "Sam", 1, std::nullopt, "borrow"},
      {"a blank name is no name", true, "   ", 3, std::nullopt, "reflection"},
      {"the memory wins", true, "Sam", 1, 4, "rank"},
      {"a setup flow starts at the statements", false, "Sam", 4, std::nullopt, "knowme"},
      {"a remembered step past the end is the last", false, "Sam", 0, 4, "rank"},
  };
  const auto statements = assessmentStatementsOf(ScorecardId::healthy);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Plan p = freshPlan();
    p.profile.name = c.profileName;
    // Answers the first c.answered healthy statements, in the content's order, each with 5.
    for (int i = 0; i < c.answered; ++i) p.assessment.push_back({std::string(statements[i].id), 5});
    StartFlowArgs args;
    args.first = c.first;
    args.remembered = c.remembered;
    EXPECT_EQ(buildStartFlow(p, args).step, c.step);
  }
}

TEST(StartFlow, TheStepsWordsAndButtons) {
  Plan p = freshPlan();
  StartFlowArgs first;
  first.first = true;
  first.step = 0;
  StartFlowView view = buildStartFlow(p, first);
  EXPECT_EQ(view.steps.size(), 5u);
  EXPECT_EQ(view.back, "Back to Home");
  EXPECT_FALSE(view.chip);
  EXPECT_EQ(view.next, "Continue");
  // The key joins creation time, scorecard name and the hyphen-joined step names.
  EXPECT_EQ(view.memoryKey, "1700000000000:healthy:reflection-knowme-profile-borrow-rank");

  first.step = 1;
  view = buildStartFlow(p, first);
  EXPECT_EQ(view.sub,
            "Ten quick statements about Healthy Me, then three about your style. Go with your first feeling. There are "
            "no wrong answers.");
  // Skip appears because the fresh plan has answered nothing.
  EXPECT_EQ(view.skip, "Skip for now");
  EXPECT_TRUE(view.chip);
  EXPECT_EQ(view.back, "Back");

  first.step = 4;
  EXPECT_EQ(buildStartFlow(p, first).next, "Start my plan");

  // A setup flow with no step, memory or name starts at index 0, which is knowme in its three
  // steps.
  StartFlowArgs setup;
  setup.flow.scorecard = ScorecardId::money;
  view = buildStartFlow(p, setup);
  EXPECT_EQ(view.back, "Back to Getting Started");
  EXPECT_EQ(view.sub, "Ten quick statements about Money and Me. Go with your first feeling. There are no wrong answers.");
  setup.step = 2;
  view = buildStartFlow(p, setup);
  EXPECT_EQ(view.next, "Finish setting up Money and Me");
  EXPECT_TRUE(view.finishes);
}

// Answering every statement hides skip even when each answer is 0; removing one answer brings skip
// back.
TEST(StartFlow, SkipShowsUntilEveryStatementIsAnswered) {
  Plan p = freshPlan();
  StartFlowArgs args;
  for (const AssessmentStatement& s : assessmentStatementsOf(ScorecardId::healthy))
    p.assessment.push_back({std::string(s.id), 0});
  EXPECT_FALSE(buildStartFlow(p, args).skip);
  p.assessment.pop_back();
  EXPECT_TRUE(buildStartFlow(p, args).skip);
}

// The rank step's free slots come from the people goals already active. The cases cover 6, 2, 1
// and 0 slots, and the kept picks fill the slots first, with the rest going to Later.
TEST(StartFlow, TheRankStepFollowsTheFreeSlots) {
  const struct {
    const char* name;
    int alreadyActive;
    int kept;
    std::string sub;
    std::string status;
  } cases[] = {
      {"empty scorecard", 0, 2, "Put what matters most first. Your top six become active goals, and the rest wait in Later.",
       "2 active"},
      {"4 active and 3 kept", 4, 3, "Put what matters most first. The top 2 become active goals, and the rest wait in Later.",
       "2 active, 1 in Later"},
      {"one slot", 5, 2, "Put what matters most first. The top one becomes an active goal, and the rest wait in Later.",
       "1 active, 1 in Later"},
      {"a full scorecard", 6, 2, "Put what matters most first. These goals wait in Later until you make room.",
       "0 active, 2 in Later"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Plan p = freshPlan();
    for (int i = 0; i < c.alreadyActive; ++i) p.goals.push_back(goal("a" + std::to_string(i), ScorecardId::people, i + 1));
    StartFlowArgs args;
    args.flow.scorecard = ScorecardId::people;
    args.step = 2;
    for (int i = 0; i < c.kept; ++i) args.flow.picks.push_back(pick("lib-" + std::to_string(i), std::nullopt, i));
    const StartFlowView view = buildStartFlow(p, args);
    EXPECT_EQ(view.sub, c.sub);
    ASSERT_TRUE(view.status);
    EXPECT_EQ(view.status->text, c.status);
    EXPECT_EQ(view.activeAlready, c.alreadyActive);
  }
}

// keepError only shows the error while nothing is kept. One kept pick gives a checked "1 kept",
// and no picks without the error gives an unchecked "0 kept".
TEST(StartFlow, TheBorrowStepsStatus) {
  Plan p = freshPlan();
  StartFlowArgs args;
  args.step = 1;
  args.keepError = true;
  args.flow.picks = {pick("a", 5, 0, false)};
  StartFlowView view = buildStartFlow(p, args);
  EXPECT_EQ(view.status->text, "Keep at least one goal to continue.");
  EXPECT_TRUE(view.status->error);

  args.flow.picks[0].kept = true;
  view = buildStartFlow(p, args);
  EXPECT_EQ(view.status->text, "1 kept");
  EXPECT_FALSE(view.status->error);
  EXPECT_TRUE(view.status->check);

  args.flow.picks.clear();
  args.keepError = false;
  view = buildStartFlow(p, args);
  EXPECT_EQ(view.status->text, "0 kept");
  EXPECT_FALSE(view.status->check);
}

// Kept picks sort by rating, highest first, with an unrated pick counted as 3 and ties broken by
// seq. A touched order puts its keys first, skipping unknown ones like "gone", and the rest follow
// in sorted order.
TEST(StartFlow, KeptGoalsInOrder) {
  const struct {
    const char* name;
    std::vector<GoalPick> picks;
    std::vector<std::string> order;
    bool touched;
    std::vector<std::string> keys;
  } cases[] = {
      {"rated 5, unrated, 2: the unrated counts as 3",
       {pick("two", 2, 0), pick("none", std::nullopt, 1), pick("five", 5, 2)}, {}, false, {"five", "none", "two"}},
      {"ties keep the order first touched", {pick("b", 4, 3), pick("a", 4, 1), pick("c", 4, 2)}, {}, false,
       {"a", "c", "b"}},
      {"not kept drops out", {pick("a", 5, 0), pick("b", 5, 1, false)}, {}, false, {"a"}},
      {"the person's order first, the rest after in sorted order",
       {pick("a", 5, 0), pick("b", 4, 1), pick("c", 3, 2), pick("d", 1, 3)}, {"c", "gone", "a"}, true,
       {"c", "a", "b", "d"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ordered(freshPlan(), c.picks, c.order, c.touched), c.keys);
  }
}

// "short-2" now reads "Read more", so the pick made from "Read a book" drops out and only short-1
// remains.
TEST(StartFlow, AGoalMadeFromALineDropsOutWhenTheLineChanges) {
  Plan p = freshPlan();
  p.goalLines = OrderedMap<std::string>{{"short-1", "Walk to work"}, {"short-2", "Read more"}};
  EXPECT_EQ(ordered(p, {ownPick("short-1", "Walk to work"), ownPick("short-2", "Read a book")}),
            std::vector<std::string>{"own:short-1"});
}

}  // namespace
}  // namespace lumaro
