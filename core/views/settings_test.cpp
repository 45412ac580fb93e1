/*
 * Tests the points part and the scorecard cards of buildSettings on plans built in code, as of
 * kToday. The points helper puts each entry at noon of a day plus an offset, so the tests control
 * which entries share a moment and which one is newer.
 */
#include "views/settings.h"

#include <gtest/gtest.h>

#include "scoring/calendar.h"
#include "views/view_fixture.h"

namespace lumaro {
namespace {

using namespace views_fixture;

const DateKey kToday = "2026-12-16";

// The entry's time is noon of the day plus later, and its reason is "Reason " followed by the id.
PointsEntry points(std::string id, double amount, const DateKey& day, Time later = 0) {
  return {std::move(id), "Reason " + id, amount, noonOf(day) + later, {}};
}

// The plan is copied into Scored, so a caller's plan can be reused for a second call, as the desk
// and phone checks do.
SettingsView settingsOf(const Plan& plan, bool compact = false) {
  Scored scored(plan);
  return buildSettings(scored.plan, scored.index, kToday, {compact});
}

TEST(SettingsPoints, TotalsAndLabels) {
  struct Case {
    const char* name;
    std::vector<double> amounts;
    const char* total;
    const char* word;
    const char* label;
  } const cases[] = {
      {"one entry of one", {1}, "1", "point so far", "Latest"},
      {"one entry of two", {2}, "2", "points so far", "Latest"},
      {"two entries making one", {2, -1}, "1", "point so far", "Latest 2"},
      {"grouped thousands", {1000, 200, 34}, "1,234", "points so far", "Latest 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Plan plan;
    for (std::size_t i = 0; i < c.amounts.size(); ++i)
      plan.points.push_back(points("p" + std::to_string(i), c.amounts[i], kToday, static_cast<Time>(i)));
    const SettingsPoints shown = settingsOf(plan).points;
    EXPECT_EQ(shown.total, c.total);
    EXPECT_EQ(shown.totalWord, c.word);
    EXPECT_EQ(shown.latestLabel, c.label);
    EXPECT_EQ(shown.empty, "");
  }
}

TEST(SettingsPoints, NoneYet) {
  const SettingsPoints shown = settingsOf(Plan{}).points;
  EXPECT_EQ(shown.empty, "No points yet. Your first check-in earns one.");
  EXPECT_EQ(shown.total, "0");
  EXPECT_EQ(shown.totalWord, "points so far");
  EXPECT_TRUE(shown.latest.empty());
}

// Now, minus and sameMoment are all at noon today with no offset, so they tie on time and come out
// with the one listed last first: sameMoment, minus, now. They are followed by zero (yesterday)
// and old (Dec 1).
TEST(SettingsPoints, NewestFirstWithDaysAndSigns) {
  Plan plan;
  plan.points = {points("old", 20, "2026-12-01"), points("zero", 0, "2026-12-15"), points("now", 2, kToday),
                 points("minus", -1, kToday), points("sameMoment", 1, kToday)};
  const SettingsPoints shown = settingsOf(plan).points;
  struct Line {
    const char* id;
    const char* day;
    const char* amount;
  } const expected[] = {
      {"sameMoment", "Today", "+1"}, {"minus", "Today", "-1"}, {"now", "Today", "+2"},
      {"zero", "Yesterday", "0"},    {"old", "Dec 1", "+20"},
  };
  ASSERT_EQ(shown.latest.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(shown.latest[i].id, expected[i].id);
    EXPECT_EQ(shown.latest[i].day, expected[i].day);
    EXPECT_EQ(shown.latest[i].amount, expected[i].amount);
  }
}

TEST(SettingsPoints, TenOnTheDeskAndFiveOnThePhone) {
  Plan plan;
  // Twelve entries at increasing offsets, so p11 is the newest.
  for (int i = 0; i < 12; ++i) plan.points.push_back(points("p" + std::to_string(i), 1, kToday, i));
  const SettingsPoints desk = settingsOf(plan).points;
  EXPECT_EQ(desk.latest.size(), 10u);
  EXPECT_EQ(desk.latestLabel, "Latest 10");
  EXPECT_EQ(desk.latest.front().id, "p11");
  // The total counts all twelve entries, not just the ten shown.
  EXPECT_EQ(desk.total, "12");
  const SettingsPoints phone = settingsOf(plan, true).points;
  EXPECT_EQ(phone.latest.size(), 5u);
  EXPECT_EQ(phone.latestLabel, "Latest 5");
}

TEST(SettingsScorecards, BuiltInAndChanged) {
  Plan plan;
  plan.scorecards = std::vector<std::pair<ScorecardId, ScorecardOverride>>{
      {ScorecardId::money, ScorecardOverride{"God and Me", "Am I close to God?", {"Pray", "Serve"}, "plum", {}}}};
  const SettingsView view = settingsOf(plan);
  ASSERT_EQ(view.scorecards.size(), 4u);
  const SettingsScorecard& healthy = view.scorecards[0];
  EXPECT_EQ(healthy.id, "healthy");
  EXPECT_FALSE(healthy.custom);
  EXPECT_EQ(healthy.nameHint, "Built in: Healthy Me. Classic scorecards call this side the internal process perspective.");
  const SettingsScorecard& money = view.scorecards[2];
  EXPECT_TRUE(money.custom);
  EXPECT_EQ(money.name, "God and Me");
  EXPECT_EQ(money.question, "Am I close to God?");
  EXPECT_EQ(money.areas, (std::vector<std::string>{"Pray", "Serve"}));
  EXPECT_EQ(money.hue, "plum");
  EXPECT_EQ(money.builtInName, "Money and Me");
  EXPECT_EQ(money.builtInQuestion, "Is the way I am living working?");
  EXPECT_EQ(money.backLabel, "Back to Money and Me");
  EXPECT_EQ(money.builtInAreas, (std::vector<std::string>{"Earn", "Spend", "Save"}));
  EXPECT_EQ(money.builtInHue, "cobalt");
  // The choices come from hueChoices; the test fixes the first word and the last hue.
  ASSERT_EQ(view.hues.size(), 8u);
  EXPECT_EQ(view.hues[0].word, "Sea");
  EXPECT_EQ(view.hues[7].hue, "plum");
}

}  // namespace
}  // namespace lumaro
