/*
 * Table-driven tests of the three form checks, with today fixed by kToday and every goal taken
 * from the shared view fixture.
 */
#include "views/goal_forms.h"

#include <gtest/gtest.h>

#include "views/view_fixture.h"

namespace lumaro {
namespace {

using namespace views_fixture;

constexpr const char* kToday = "2026-12-16";

TEST(GoalForms, SettingsNeedANameAndAnEndAfterTheStart) {
  const Goal g = goal("g");  // started Oct 5
  // Each row holds a case name, what was typed and the three expected results, where nullopt means
  // that field must be absent. From the fixture's start to kToday is 72 days, which the ends-today
  // row shows; 56 days is whole weeks and reads as months, while 88 days is not and stays in days.
  const struct {
    const char* name;
    std::string typedName, endDate;
    std::optional<std::string> nameProblem, endProblem, hint;
  } cases[] = {
      {"eight weeks", "Walk", "2026-11-30", std::nullopt, std::nullopt, "2 months in all. Ended."},
      {"nine weeks", "Walk", "2026-12-07", std::nullopt, std::nullopt, "9 weeks in all. Ended."},
      {"a length in days", "Walk", "2027-01-01", std::nullopt, std::nullopt, "88 days in all. 16 days left."},
      {"ends today", "Walk", kToday, std::nullopt, std::nullopt, "72 days in all. Ends today."},
      {"one day", "Walk", "2026-10-06", std::nullopt, std::nullopt, "1 day in all. Ended."},
      {"blank name", "   ", "2027-03-01", "Give the goal a short name.", std::nullopt, "21 weeks in all. 75 days left."},
      {"end on the start", "Walk", "2026-10-05", std::nullopt, "Pick an end date after the start, Oct 5.", std::nullopt},
      {"not a date", "Walk", "2026-02-30", std::nullopt, "Pick an end date after the start, Oct 5.", std::nullopt},
      {"empty", "", "", "Give the goal a short name.", "Pick an end date after the start, Oct 5.", std::nullopt},
  };
  // Streaming the case name after each expectation labels a failure with its row; the empty row
  // shows the name and end problems being found together.
  for (const auto& c : cases) {
    const GoalSettingsCheck check = checkGoalSettings(g, c.typedName, c.endDate, kToday);
    EXPECT_EQ(check.name, c.nameProblem) << c.name;
    EXPECT_EQ(check.endDate, c.endProblem) << c.name;
    EXPECT_EQ(check.endHint, c.hint) << c.name;
  }
}

// An end after the start but before kToday is still accepted with the passed wording, while one
// before the start or one that is not a date is refused.
TEST(GoalForms, MovingTheDateSaysWhenItEnds) {
  const Goal g = goal("g");
  const struct {
    std::string endDate;
    std::optional<std::string> problem, hint;
  } cases[] = {
      {"2027-01-13", std::nullopt, "Ends Jan 13. 28 days left. Check-ins and scores stay as they are."},
      {kToday, std::nullopt, "Ends Dec 16. Ends today. Check-ins and scores stay as they are."},
      {"2026-12-01", std::nullopt, "Ends Dec 1. That day has passed. Check-ins and scores stay as they are."},
      {"2026-10-01", "Pick a date after the start, Oct 5.", std::nullopt},
      {"soon", "Pick a date after the start, Oct 5.", std::nullopt},
  };
  for (const auto& c : cases) {
    const MoveDateCheck check = checkMoveDate(g, c.endDate, kToday);
    EXPECT_EQ(check.problem, c.problem) << c.endDate;
    EXPECT_EQ(check.hint, c.hint) << c.endDate;
    // The toast is offered exactly when the hint is, so a refused date never reports a move.
    EXPECT_EQ(check.moved.has_value(), c.hint.has_value()) << c.endDate;
  }
  // The toast's words are checked apart from the table, which only records whether moved is
  // present.
  EXPECT_EQ(checkMoveDate(g, "2027-01-13", kToday).moved, "Date moved to Jan 13");
}

// Whitespace-only text is refused while a whitespace-only link counts as no link; a link without a
// scheme comes back in full with https added.
TEST(GoalForms, AMeActionNeedsAStepAndAWebAddressIfAny) {
  const std::string step = "Say what the step is, like \"Lay out workout clothes the night before\".";
  const std::string badLink = "That does not look like a web address. Try one like example.com/page, or leave it empty.";
  const struct {
    std::string text, link;
    std::optional<std::string> textProblem, linkProblem, href;
  } cases[] = {
      {"Stretch", "", std::nullopt, std::nullopt, std::nullopt},
      {"Stretch", "example.com/page", std::nullopt, std::nullopt, "https://example.com/page"},
      {"Stretch", "not a link", std::nullopt, badLink, std::nullopt},
      {"  ", "  ", step, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    const ActionCheck check = checkAction(c.text, c.link);
    EXPECT_EQ(check.text, c.textProblem) << c.text << c.link;
    EXPECT_EQ(check.link, c.linkProblem) << c.text << c.link;
    EXPECT_EQ(check.href, c.href) << c.text << c.link;
  }
}

}  // namespace
}  // namespace lumaro
