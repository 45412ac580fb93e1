/*
 * Tests the motivation view on plans built from the view fixture: which goals are lifted as a hard
 * stretch and in what order, what each scorecard tile says, the trimmed mission and vision with
 * their examples, and which keepsake links get an href. It also tests checkKeepsake's problems and
 * saved values, and the link label's cutting of host and path. Each plan is wrapped in Scored,
 * whose plan and index are what buildMotivation reads.
 */
#include "views/motivation.h"

#include <gtest/gtest.h>

#include "scoring/calendar.h"
#include "scoring/views.h"
#include "views/link_label.h"
#include "views/view_fixture.h"

namespace lumaro {
namespace {

using namespace views_fixture;

const DateKey kToday = "2026-12-16";       // a Wednesday
const DateKey kLastMonday = "2026-12-07";  // last week is Dec 7 to Dec 13

// A goal with one measure of four days a week, checked in on `days` days of last
// week (so its score is days x 25), or only this week when `soFar`.
void addGoal(Plan& plan, const std::string& id, ScorecardId scorecard, double rank, int days, bool soFar = false) {
  // A goal that starts in the current week has only a provisional score.
  plan.goals.push_back(goal(id, scorecard, rank, GoalState::active, soFar ? "2026-12-14" : "2026-10-05"));
  // The padded why checks that the view trims it.
  plan.goals.back().why = "  Because " + id + " ";
  plan.measures.push_back(measure(id + "-m", id));
  // Check-ins fall on consecutive days from the start of the chosen week.
  for (int d = 0; d < days; ++d)
    plan.checkIns.push_back(checkIn(id + "-m", addDays(soFar ? "2026-12-14" : kLastMonday, d)));
}

std::vector<std::string> ids(const std::vector<MotivationGoal>& goals) {
  std::vector<std::string> out;
  for (const MotivationGoal& goal : goals) out.push_back(goal.goalId);
  return out;
}

TEST(Motivation, HadHardStretch) {
  const struct {
    std::optional<double> score;
    bool hard;
  } kCases[] = {
      {std::nullopt, false}, {0, true}, {39.4, true}, {52, true}, {59.4, true}, {59.5, false}, {60, false}, {100, false},
  };
  // The cases fix the boundary between 59.4 and 59.5, and show that a missing score is never a
  // hard stretch.
  for (const auto& c : kCases) EXPECT_EQ(hadHardStretch(c.score), c.hard) << c.score.value_or(-1);
}

// Which goals are lifted, in which order, and what each scorecard's tile says.
TEST(Motivation, HardStretchGoalsAreLiftedLowestFirst) {
  Plan plan;
  addGoal(plan, "fine", ScorecardId::healthy, 1, 4);    // 100
  addGoal(plan, "low", ScorecardId::healthy, 2, 1);     // 25
  addGoal(plan, "lower", ScorecardId::healthy, 3, 1);   // 12.5: one day of eight
  // The new target applies to the last measure pushed, lower-m, so one day gives 12.5 rather than
  // 25.
  plan.measures.back().target = 8;
  addGoal(plan, "only", ScorecardId::people, 1, 2);     // 50: the scorecard's only goal
  addGoal(plan, "new", ScorecardId::money, 1, 1, true);  // this week so far only
  Scored scored(std::move(plan));
  const MotivationView view = buildMotivation(scored.plan, scored.index, kToday, {});

  // Scores from the scoring engine, as the page would read them.
  for (const MotivationGoal& goal : view.hardStretch) {
    const Goal& g = *std::find_if(scored.plan.goals.begin(), scored.plan.goals.end(),
                                  [&](const Goal& x) { return x.id == goal.goalId; });
    // The lifted scores must equal what goalView reports for the same goal.
    EXPECT_EQ(goal.score, goalView(scored.index, g, kToday).score) << goal.goalId;
  }
  // Lowest first: 12.5, 25, then 50; "fine" at 100 and the provisional "new" stay on their tiles.
  EXPECT_EQ(ids(view.hardStretch), (std::vector<std::string>{"lower", "low", "only"}));
  EXPECT_EQ(view.hardStretch[0].face, Face::off);
  EXPECT_EQ(view.hardStretch[0].why, "Because lower");
  // The expected label shows the fixture names each goal "Goal " followed by its id.
  EXPECT_EQ(view.hardStretch[0].whyLabel, "my why for Goal lower");

  // There are four tiles in scorecard order; index 2 holds the money goal and index 3 has no
  // goals.
  ASSERT_EQ(view.scorecards.size(), 4u);
  const MotivationScorecard& healthy = view.scorecards[0];
  EXPECT_EQ(ids(healthy.goals), (std::vector<std::string>{"fine"}));
  // Healthy keeps "fine", and its two lifted goals give the plural wording.
  EXPECT_EQ(healthy.lifted, "2 more goals are under Worth remembering this week, above.");
  EXPECT_FALSE(healthy.empty);
  // People's only goal was lifted, so the tile gets the all-lifted sentence for one goal.
  EXPECT_EQ(view.scorecards[1].empty, "Its goal is under Worth remembering this week, above.");
  // A goal in its first week is never lifted, and has no face.
  const MotivationScorecard& money = view.scorecards[2];
  ASSERT_EQ(money.goals.size(), 1u);
  EXPECT_EQ(money.goals[0].score, std::nullopt);
  EXPECT_EQ(money.goals[0].face, Face::none);
  EXPECT_EQ(view.scorecards[3].empty, "No active goals here yet.");
  EXPECT_TRUE(view.scorecards[3].noActiveGoal);
  EXPECT_FALSE(view.scorecards[1].noActiveGoal);
}

TEST(Motivation, LiftedCountWords) {
  Plan plan;
  addGoal(plan, "a", ScorecardId::healthy, 1, 1);
  addGoal(plan, "b", ScorecardId::healthy, 2, 2);
  addGoal(plan, "c", ScorecardId::people, 1, 4);
  addGoal(plan, "d", ScorecardId::people, 2, 1);
  Scored scored(std::move(plan));
  const MotivationView view = buildMotivation(scored.plan, scored.index, kToday, {});
  // Healthy's goals at 25 and 50 are both lifted, giving the all-lifted wording with the number 2.
  EXPECT_EQ(view.scorecards[0].empty, "All 2 goals are under Worth remembering this week, above.");
  // People keeps c at 100 and lifts d at 25, giving the singular wording.
  EXPECT_EQ(view.scorecards[1].lifted, "One more goal is under Worth remembering this week, above.");
}

TEST(Motivation, MissionVisionAndTheirExamples) {
  Plan plan;
  plan.profile.mission = "  Live well ";
  plan.settings.businessTerms = true;
  Scored scored(std::move(plan));
  const MotivationView view = buildMotivation(scored.plan, scored.index, kToday, {});
  // Surrounding spaces are dropped; the unset vision stays empty.
  EXPECT_EQ(view.mission.value, "Live well");
  EXPECT_EQ(view.vision.value, "");
  EXPECT_FALSE(view.mission.hint.empty());
  // There are three examples because of the cap, not the length of the content list.
  ASSERT_EQ(view.mission.examples.size(), 3u);
  EXPECT_EQ(view.mission.examples[0],
            "To be a steady, loving presence for my family and a good neighbor to the people around me.");
  ASSERT_EQ(view.vision.examples.size(), 3u);
  EXPECT_EQ(view.vision.examples[2].rfind("I know where my money goes", 0), 0u);
  // The suffix comes from the vocabulary's business term, since businessTerms is on.
  EXPECT_EQ(view.whysTitle, "My whys (Strategic rationale)");
}

TEST(Motivation, KeepsakeLinksOpenOnlyByTheLinkRule) {
  Plan plan;
  const struct {
    const char* link;
    const char* href;   // null: shown as plain text
    const char* label;
  } kCases[] = {
      {"example.com/talk", "https://example.com/talk", "example.com/talk"},
      {"https://www.example.com/", "https://www.example.com/", "example.com"},
      {"javascript:alert(1)", nullptr, "javascript:alert(1)"},
      {"not a link", nullptr, "not a link"},
      {"http://localhost/x", nullptr, "http://localhost/x"},
  };
  for (std::size_t i = 0; i < std::size(kCases); ++i)
    plan.motivation.push_back({"mo" + std::to_string(i), KeepsakeKind::link, "words", kCases[i].link, 0, {}});
  plan.motivation.push_back({"mo-quote", KeepsakeKind::quote, "Be brave", std::nullopt, 0, {}});
  Scored scored(std::move(plan));
  const MotivationView view = buildMotivation(scored.plan, scored.index, kToday, {});
  // There is one row per keepsake, in the order they were added.
  ASSERT_EQ(view.keepsakes.size(), std::size(kCases) + 1);
  for (std::size_t i = 0; i < std::size(kCases); ++i) {
    const KeepsakeRow& row = view.keepsakes[i];
    // A null href in the table means the row must have no href, and the link shows as plain text.
    EXPECT_EQ(row.href.value_or(""), kCases[i].href ? kCases[i].href : "") << kCases[i].link;
    EXPECT_EQ(row.linkLabel, kCases[i].label) << kCases[i].link;
    EXPECT_EQ(row.kindName, "Link");
  }
  EXPECT_EQ(view.keepsakes.back().kindName, "Quote");
  // A quote with no link gets no label.
  EXPECT_FALSE(view.keepsakes.back().linkLabel);
}

TEST(Motivation, CheckKeepsake) {
  const struct {
    const char* name;
    KeepsakeKind kind;
    const char* text;
    const char* link;
    const char* problem;  // null when it may be saved
    const char* field;
    const char* savedText;
    const char* savedLink;
  } kCases[] = {
      {"a link without words takes its label", KeepsakeKind::link, "  ", " example.com/talk ", nullptr, nullptr,
       "example.com/talk", "example.com/talk"},
      {"a link with words", KeepsakeKind::link, " My talk ", "https://example.com", nullptr, nullptr, "My talk",
       "https://example.com"},
      {"a link without an address", KeepsakeKind::link, "words", "", "Add a web address, like example.com/talk.",
       "link", "", nullptr},
      {"a link that is not an address", KeepsakeKind::link, "words", "javascript:alert(1)",
       "Add a web address, like example.com/talk.", "link", "", nullptr},
      {"a quote", KeepsakeKind::quote, " Be brave ", "ignored.com", nullptr, nullptr, "Be brave", nullptr},
      {"an empty note", KeepsakeKind::note, " \n ", "", "Write a few words first, then save.", "text", "", nullptr},
  };
  for (const auto& c : kCases) {
    const KeepsakeCheck check = checkKeepsake(c.kind, c.text, c.link);
    EXPECT_EQ(check.problem.value_or(""), c.problem ? c.problem : "") << c.name;
    EXPECT_EQ(check.field.value_or(""), c.field ? c.field : "") << c.name;
    // When a problem is expected, the saved text and link are not compared.
    if (c.problem) continue;
    EXPECT_EQ(check.text, c.savedText) << c.name;
    EXPECT_EQ(check.link.value_or(""), c.savedLink ? c.savedLink : "") << c.name;
  }
}

TEST(LinkLabel, HostAndPathCutShort) {
  const struct {
    const char* typed;
    const char* label;
  } kCases[] = {
      {"example.com", "example.com"},
      {"www.example.com/talk?x=1#top", "example.com/talk"},
      {"https://news.example.org/a/very/long/path/that/goes/on/and/on/forever",
       "news.example.org/a/very/long/path/that/goes/o..."},
  };
  for (const auto& c : kCases) {
    // Every typed case must be accepted as an address before its label is checked.
    const std::optional<WebAddress> address = webAddress(c.typed);
    ASSERT_TRUE(address) << c.typed;
    EXPECT_EQ(linkLabel(*address), c.label) << c.typed;
  }
}

}  // namespace
}  // namespace lumaro
