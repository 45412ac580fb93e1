/*
 * Runs addArea and removeArea over small scorecards built from the money card. Each case checks
 * the outcome, the areas left and the refusal sentence together.
 */
#include "content/scorecard_edits.h"

#include <gtest/gtest.h>

namespace lumaro {
namespace {

// The name is changed so the refusal sentences show they quote the scorecard's own name.
Scorecard withAreas(std::vector<std::string> areas) {
  Scorecard card = builtInScorecard(ScorecardId::money);
  card.name = "God and Me";
  card.areas = std::move(areas);
  return card;
}

using Outcome = AreaEdit::Outcome;

TEST(ScorecardEdits, AddingAnArea) {
  struct Case {
    const char* name;
    std::vector<std::string> areas;
    std::string typed;
    Outcome outcome;
    std::vector<std::string> after;
    std::string refusal;
  } const cases[] = {
      {"appended, trimmed", {"Earn"}, "  Give  ", Outcome::changed, {"Earn", "Give"}, ""},
      {"cut to twenty characters", {"Earn"}, "An area far longer than twenty", Outcome::changed,
       {"Earn", "An area far longer t"}, ""},
      {"blank does nothing", {"Earn"}, "   ", Outcome::nothing, {}, ""},
      {"same but for case", {"Earn", "Spend"}, "spend", Outcome::refused, {}, "spend is already an area of God and Me"},
      {"same after cutting", {"An area far longer t"}, "AN AREA FAR LONGER THAN", Outcome::refused, {},
       "AN AREA FAR LONGER T is already an area of God and Me"},
      {"a sixth", {"A", "B", "C", "D", "E"}, "F", Outcome::refused, {}, "A scorecard keeps at most 5 areas"},
      {"a fifth", {"A", "B", "C", "D"}, "E", Outcome::changed, {"A", "B", "C", "D", "E"}, ""},
  };
  // A refused or empty edit must leave areas empty, which each case with no after list checks.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AreaEdit edit = addArea(withAreas(c.areas), c.typed);
    EXPECT_EQ(edit.outcome, c.outcome);
    EXPECT_EQ(edit.areas, c.after);
    EXPECT_EQ(edit.refusal, c.refusal);
  }
}

TEST(ScorecardEdits, RemovingAnArea) {
  // Taking out a middle area keeps the others in their order.
  const AreaEdit middle = removeArea(withAreas({"Earn", "Spend", "Save"}), "Spend");
  EXPECT_EQ(middle.outcome, Outcome::changed);
  EXPECT_EQ(middle.areas, (std::vector<std::string>{"Earn", "Save"}));

  const AreaEdit last = removeArea(withAreas({"Earn"}), "Earn");
  EXPECT_EQ(last.outcome, Outcome::refused);
  EXPECT_EQ(last.refusal, "A scorecard keeps at least one area");

  // Removal matches exactly, so a different letter case finds nothing, whereas adding refuses on
  // case alone.
  EXPECT_EQ(removeArea(withAreas({"Earn", "Save"}), "earn").outcome, Outcome::nothing);
}

}  // namespace
}  // namespace lumaro
