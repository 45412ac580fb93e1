/*
 * Tests smartReport and cardEndLabel with gtest. Most cases start from goodCard, which meets all
 * five marks. Each applies one change through a lambda with no captures, then checks only the line
 * named by its letter, for its met flag and exact text. The score test instead stacks several
 * changes and checks the count and the summary. cardEndLabel is checked on fixed dates.
 */
#include "drafting/smart_report.h"

#include <gtest/gtest.h>

namespace lumaro {
namespace {

using enum MeasureKind;

// Builds a measure draft that by default is a weekly doing measure with no start. Most cases need
// only kind, label, unit and target.
MeasureDraft measure(MeasureKind kind, std::string label, std::string unit, std::string target,
                     MeasureRole role = MeasureRole::doing, Period period = Period::week, std::string start = "") {
  MeasureDraft d;
  d.key = "mf0";
  d.kind = kind;
  d.role = role;
  d.label = std::move(label);
  d.unit = std::move(unit);
  d.target = std::move(target);
  d.start = std::move(start);
  d.period = period;
  return d;
}

// A card that meets every letter; each case changes what it is about.
SmartCard goodCard() {
  // Each field clears its mark. The name has two words, the why has three, an area is set, and the
  // daily step measure has a doing role. At 12 weeks, the short-goal sentence does not apply.
  SmartCard card;
  card.name = "Walk more";
  card.want = "Walk 7,000 steps a day.";
  card.why = "It clears my head.";
  card.area = "My Body";
  card.weeks = 12;
  card.rhythm = Rhythm::daily;
  card.endLabel = "Mar 3";
  card.measures = {measure(howMuch, "Steps per day", "steps", "7000", MeasureRole::doing, Period::day)};
  return card;
}

// Finds a line by its letter, so cases do not depend on indexes. A missing letter yields a static
// default line, which is not met and has empty text. The case then fails on its checks instead of
// reading out of range.
const SmartLine& line(const SmartReport& report, std::string_view letter) {
  for (const SmartLine& l : report.lines)
    if (l.letter == letter) return l;
  static const SmartLine missing;
  return missing;
}

// Pins the line count, the order, each letter's display word, and a full score for the good card.
TEST(SmartReport, HasFiveLinesInOrderWithTheirWords) {
  SmartReport report = smartReport(goodCard());
  ASSERT_EQ(report.lines.size(), 5u);
  const std::pair<std::string_view, std::string_view> expected[] = {{"specific", "Specific"},
                                                                     {"measurable", "Measurable"},
                                                                     {"achievable", "Achievable"},
                                                                     {"relevant", "Relevant"},
                                                                     {"timeBound", "Time-bound"}};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(report.lines[i].letter, expected[i].first);
    EXPECT_EQ(report.lines[i].word, expected[i].second);
  }
  EXPECT_EQ(report.score, 5);
  EXPECT_EQ(report.summary, "A SMART goal. Save it.");
}

// change is a plain function pointer; the lambdas in the tables have no captures, so they convert
// to it.
struct LineCase {
  const char* name;
  void (*change)(SmartCard&);
  std::string_view letter;
  bool ok;
  std::string text;
};

// Each case starts from a fresh goodCard, so one case's change never carries into the next.
void expectLines(const LineCase* begin, const LineCase* end) {
  for (const LineCase* c = begin; c != end; ++c) {
    SmartCard card = goodCard();
    c->change(card);
    const SmartReport report = smartReport(card);
    const SmartLine& l = line(report, c->letter);
    EXPECT_EQ(l.ok, c->ok) << c->name;
    EXPECT_EQ(l.text, c->text) << c->name;
  }
}

// The want "Walk 7,000 steps a day." is read back with its first letter lowered. A want of " "
// trims to empty and leaves just the quoted name. A messy feeling name is still caught but is
// quoted as typed.
TEST(SmartReport, SpecificReadsTheNameAndWantBack) {
  const LineCase cases[] = {
      {"met with a want", [](SmartCard&) {}, "specific", true, "\"Walk more\": walk 7,000 steps a day."},
      {"a want that begins with I stays as it is", [](SmartCard& c) { c.want = "I walk to work."; }, "specific",
       true, "\"Walk more\": I walk to work."},
      {"met without a want", [](SmartCard& c) { c.want = " "; }, "specific", true, "\"Walk more\"."},
      {"no name", [](SmartCard& c) { c.name = "  "; }, "specific", false,
       "Give it a name that says what you will do."},
      {"a feeling name with a short want",
       [](SmartCard& c) {
         c.name = "Be happier";
         c.want = "";
       },
       "specific", false,
       "\"Be happier\" says how you want to feel. Say what you will do to get there, under What I want to do."},
      {"a feeling name with more words",
       [](SmartCard& c) {
         c.name = "feel  More   confident";
         c.want = "Speak up";
       },
       "specific", false,
       "\"feel  More   confident\" says how you want to feel. Say what you will do to get there, under What I want "
       "to do."},
      {"a feeling name with a want of three words",
       [](SmartCard& c) {
         c.name = "Be happier";
         c.want = "Call a friend";
       },
       "specific", true, "\"Be happier\": call a friend"},
      {"one word and a short want",
       [](SmartCard& c) {
         c.name = "Exercise";
         c.want = "Gym";
       },
       "specific", false, "Add a few words under What I want to do, so the goal says what you will do."},
      {"two words and a short want",
       [](SmartCard& c) {
         c.name = "Exercise more";
         c.want = "Gym";
       },
       "specific", true, "\"Exercise more\": gym"},
      {"a name that only starts like a feeling",
       [](SmartCard& c) {
         c.name = "Get fit by June";
         c.want = "";
       },
       "specific", true, "\"Get fit by June\"."},
  };
  expectLines(std::begin(cases), std::end(cases));
}

TEST(SmartReport, MeasurableReadsTheFirstUsableWayToKnow) {
  const LineCase cases[] = {
      {"an amount per day", [](SmartCard&) {}, "measurable", true, "Steps per day: 7,000 steps a day."},
      {"a count per week",
       [](SmartCard& c) { c.measures = {measure(howOften, " Days I walked ", "days", "4")}; }, "measurable", true,
       "Days I walked: 4 days a week."},
      {"a limit",
       [](SmartCard& c) { c.measures = {measure(stayUnder, "Drinks this week", "drinks", "3.5")}; }, "measurable",
       true, "Drinks this week: no more than 3.5 drinks a week."},
      {"a reading with a start",
       [](SmartCard& c) {
         c.measures = {measure(moveNumber, "Resting heart rate", "bpm", "64", MeasureRole::getting, Period::week,
                               "72")};
       },
       "measurable", true, "Resting heart rate: from 72 to 64 bpm."},
      {"a reading without a start",
       [](SmartCard& c) { c.measures = {measure(moveNumber, "Savings", "dollars", "1500")}; }, "measurable", true,
       "Savings: to 1,500 dollars."},
      {"a feeling needs no unit",
       [](SmartCard& c) { c.measures = {measure(howItFeels, "How rested I feel", "", "80")}; }, "measurable", true,
       "How rested I feel: a rating of 80 or better."},
      {"done or not",
       [](SmartCard& c) { c.measures = {measure(doneOrNot, "Exam passed", "", "1")}; }, "measurable", true,
       "Exam passed: done by the end date."},
      {"the first usable one is read",
       [](SmartCard& c) {
         c.measures = {measure(howMuch, "", "steps", "7000"), measure(howOften, "Days I ran", "days", "3")};
       },
       "measurable", true, "Days I ran: 3 days a week."},
      {"a thousands comma is not a number",
       [](SmartCard& c) { c.measures = {measure(howMuch, "Steps", "steps", "1,000")}; }, "measurable", false,
       "Add a way to know: a number to count and a target to aim for."},
      {"a count without a unit",
       [](SmartCard& c) { c.measures = {measure(howOften, "Runs", " ", "3")}; }, "measurable", false,
       "Add a way to know: a number to count and a target to aim for."},
      {"no measures", [](SmartCard& c) { c.measures.clear(); }, "measurable", false,
       "Add a way to know: a number to count and a target to aim for."},
  };
  expectLines(std::begin(cases), std::end(cases));
}

// The unit "Day" matches regardless of case, and a per-day count is capped at 1. The rating case
// adds to the existing doing measure, so only the range check can fail it. An empty target leaves
// Measurable unmet, which takes the first message.
TEST(SmartReport, AchievableChecksTheTargetFitsTheWeek) {
  const LineCase cases[] = {
      {"effort you control", [](SmartCard&) {}, "achievable", true,
       "The target fits the week, and there is effort you control."},
      {"a short goal", [](SmartCard& c) { c.weeks = 2; }, "achievable", true,
       "The target fits the week. A short goal: judge it after a few check-ins, not one."},
      {"eight days a week",
       [](SmartCard& c) { c.measures = {measure(howOften, "Days I walked", "days", "8")}; }, "achievable", false,
       "8 days a week is more than there are. Bring the target down to 7 or fewer."},
      {"two days a day",
       [](SmartCard& c) { c.measures = {measure(howOften, "Days I walked", "Day", "2", MeasureRole::doing, Period::day)}; },
       "achievable", false, "2 days a day is more than there are. Bring the target down to 1 or fewer."},
      {"a count of zero",
       [](SmartCard& c) { c.measures = {measure(howOften, "Times I swam", "times", "0")}; }, "achievable", false,
       "A target of 0 means never. Aim for at least 1."},
      {"a rating out of range",
       [](SmartCard& c) {
         c.measures.push_back(measure(howItFeels, "How rested I feel", "rating", "110", MeasureRole::getting));
       },
       "achievable", false, "A rating target sits between 20 and 100."},
      {"an amount below zero",
       [](SmartCard& c) { c.measures = {measure(stayUnder, "Drinks", "drinks", "-1")}; }, "achievable", false,
       "A target below 0 cannot be met. Make it 0 or more."},
      {"only a result",
       [](SmartCard& c) { c.measures[0].role = MeasureRole::getting; }, "achievable", false,
       "Add a What I do measure: effort you control each week, so the result has something to follow."},
      {"nothing to measure yet", [](SmartCard& c) { c.measures = {measure(howOften, "", "days", "")}; }, "achievable",
       false, "Once there is a target, this checks that it fits the week."},
  };
  expectLines(std::begin(cases), std::end(cases));
}

// An area of " " trims to empty. The why is still read back, but the line is not met. "Health" is
// one word, short of the three a reason needs.
TEST(SmartReport, RelevantAsksForAWhyAndAnArea) {
  const LineCase cases[] = {
      {"a why and an area", [](SmartCard&) {}, "relevant", true, "Your why: It clears my head."},
      {"a why without an area", [](SmartCard& c) { c.area = " "; }, "relevant", false,
       "Your why: It clears my head."},
      {"a short why", [](SmartCard& c) { c.why = "Health"; }, "relevant", false,
       "It lives under My Body. Add your why, so the goal has a reason that comes back when it slips."},
      {"neither",
       [](SmartCard& c) {
         c.why = "";
         c.area = "";
       },
       "relevant", false, "Pick an area and add your why."},
  };
  expectLines(std::begin(cases), std::end(cases));
}

// goodCard's daily rhythm reads "every day". These texts fix rhythmLabel's wording after its first
// letter is lowered.
TEST(SmartReport, TimeBoundReadsTheEndAndTheRhythm) {
  const LineCase cases[] = {
      {"every day", [](SmartCard&) {}, "timeBound", true, "Ends Mar 3, with check-ins every day."},
      {"twice a week", [](SmartCard& c) { c.rhythm = Rhythm::twiceWeekly; }, "timeBound", true,
       "Ends Mar 3, with check-ins 2 times per week."},
      {"once a week", [](SmartCard& c) { c.rhythm = Rhythm::weekly; }, "timeBound", true,
       "Ends Mar 3, with check-ins once a week."},
      {"no weeks", [](SmartCard& c) { c.weeks = 0; }, "timeBound", false, "Pick how long you are giving it."},
      {"no end", [](SmartCard& c) { c.endLabel = ""; }, "timeBound", false, "Pick how long you are giving it."},
  };
  expectLines(std::begin(cases), std::end(cases));
}

TEST(SmartReport, SumsUpTheScore) {
  // The default card keeps 12 weeks. Here it has an area but no name or why, and its one measure
  // has no label or target. Only Time-bound is met, so the score is 1 and the summary is the
  // starting message.
  SmartCard fresh;
  fresh.area = "My Body";
  fresh.weeks = 12;
  fresh.endLabel = "Jun 2";
  fresh.measures = {measure(howOften, "", "days", "")};
  SmartReport report = smartReport(fresh);
  EXPECT_EQ(report.score, 1);
  EXPECT_TRUE(line(report, "timeBound").ok);
  EXPECT_EQ(report.summary, "Fill in the card and the letters light up as you go.");

  struct Case {
    void (*change)(SmartCard&);
    int score;
    std::string summary;
  };
  // The comma operator runs each assignment in turn. Dropping the why costs Relevant (4), no weeks
  // costs Time-bound (3), and no name costs Specific (2). Clearing the measures costs Measurable,
  // and with it Achievable, which gives 0.
  const Case cases[] = {
      {[](SmartCard& c) { c.why = ""; }, 4, "Nearly there: one letter to go."},
      {[](SmartCard& c) { c.why = "", c.weeks = 0; }, 3, "3 of 5 so far. Keep going."},
      {[](SmartCard& c) { c.why = "", c.weeks = 0, c.name = ""; }, 2, "2 of 5 so far. Keep going."},
      {[](SmartCard& c) { c.why = "", c.weeks = 0, c.name = "", c.measures.clear(); }, 0,
       "Fill in the card and the letters light up as you go."},
  };
  for (const Case& c : cases) {
    SmartCard card = goodCard();
    c.change(card);
    report = smartReport(card);
    EXPECT_EQ(report.score, c.score);
    EXPECT_EQ(report.summary, c.summary);
  }
}

// 12 weeks is 84 days, so March 10 becomes June 2. One week from December 30 crosses into January
// 6. An infinite length gives an empty label.
TEST(SmartReport, EndsSevenDaysAWeekFromToday) {
  EXPECT_EQ(cardEndLabel("2026-03-10", 12), "Jun 2");
  EXPECT_EQ(cardEndLabel("2026-12-30", 1), "Jan 6");
  EXPECT_EQ(cardEndLabel("2026-03-10", std::numeric_limits<double>::infinity()), "");
}

}  // namespace
}  // namespace lumaro
