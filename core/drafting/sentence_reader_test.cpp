/*
 * Tests readGoalSentence end to end against one fixed today. expectComplete checks the rules every
 * draft must keep, whatever the input. The table test compares whole drafts field by field for
 * everyday sentences. The other tests check that a given scorecard is never left, that month
 * deadlines count from today, that hostile or huge input still gives a complete draft, and that
 * unreadable text gets genericMeasure.
 */
#include "drafting/sentence_reader.h"

#include <gtest/gtest.h>

#include <cmath>

#include "content/goal_library.h"
#include "content/scorecards.h"
#include "drafting/goal_words.h"
#include "plan/js_text.h"
#include "scoring/measure_score.h"

namespace lumaro {
namespace {

using enum MeasureKind;
using enum ScorecardId;

// A fixed today keeps week counts read from month names stable; the 38-week December rows depend
// on it.
constexpr const char* kToday = "2026-03-10";

// A draft the goal builder can always fill its card with and save.
void expectComplete(const GoalDraft& draft, std::string_view sentence) {
  // The area must be one that the draft's own scorecard lists, which chooseArea's fallback to the
  // first area provides.
  const std::vector<std::string>& areas = builtInScorecard(draft.scorecardId).areas;
  EXPECT_NE(std::find(areas.begin(), areas.end(), draft.area), areas.end()) << sentence;
  EXPECT_FALSE(draft.name.empty()) << sentence;
  // Names are measured in UTF-16 code units, the JavaScript string length, against kNameLength.
  EXPECT_LE(utf16Length(draft.name), kNameLength) << sentence;
  EXPECT_TRUE(isUtf8(draft.name) && isUtf8(draft.want)) << sentence;
  // The reader never writes a why, and it leaves alsoIn empty.
  EXPECT_EQ(draft.why, "") << sentence;
  EXPECT_TRUE(draft.alsoIn.empty()) << sentence;
  // Whatever date the text names, the length must stay between 1 and 52 weeks.
  EXPECT_GE(draft.weeks, 1) << sentence;
  EXPECT_LE(draft.weeks, 52) << sentence;
  ASSERT_FALSE(draft.measures.empty()) << sentence;
  // The first measure must be the doing one, as the generic measure is.
  EXPECT_EQ(draft.measures.front().role, MeasureRole::doing) << sentence;
  for (const Measure& m : draft.measures) {
    // Each measure must carry a target that targetComplete accepts, so the card can be saved
    // without edits.
    EXPECT_TRUE(targetComplete(m)) << sentence << ": " << m.label;
    EXPECT_FALSE(m.label.empty()) << sentence;
  }
  ASSERT_TRUE(draft.firstAction) << sentence;
  EXPECT_FALSE(draft.firstAction->empty()) << sentence;
  // A library id, when set, must name a goal that findLibraryGoal can find.
  if (draft.libraryId) EXPECT_NE(findLibraryGoal(*draft.libraryId), nullptr) << sentence;
}

// The parts of a measure each row checks. start is left unset unless the row expects a moveNumber
// starting point, such as 0 dollars saved or 72 bpm.
struct ExpectedMeasure {
  MeasureKind kind;
  std::string label;
  std::string unit;
  Period period;
  double target;
  std::optional<double> start = std::nullopt;
};

// One row per sentence: the whole expected draft, with its fields in the order the aggregate
// initialisers below use.
struct ReaderCase {
  const char* sentence;
  ScorecardId scorecard;
  std::string area;
  std::string name;
  std::string want;
  int weeks;
  Rhythm rhythm;
  std::vector<ExpectedMeasure> measures;
  std::optional<std::string> libraryId;
  std::string firstAction;
};

TEST(SentenceReader, DraftsWholeGoalsFromEverydaySentences) {
  // Rows cover counted steps, money with a date, limits, vague wishes, one-time tasks, spelled
  // numbers, feelings and the empty sentence. The empty sentence gets "My new goal", an empty want
  // and the generic measure.
  const ReaderCase cases[] = {
      {"Walk 10,000 steps a day", healthy, "My Body", "Walk 10,000 steps a day", "I want to walk 10,000 steps a day.",
       12, Rhythm::daily, {{howMuch, "Steps per day", "steps", Period::day, 10000}}, "h-walk-daily-steps",
       "Check how many steps I take on a normal day"},
      // By a month means by its first day: 266 days to December 1 are 38 weeks,
      // and 5000 / 38 rounds to 125 a week.
      {"I want to save $5k by December", money, "Save", "Save $5k", "I want to save $5k by December.", 38,
       Rhythm::weekly,
       {{howMuch, "Dollars saved this week", "dollars", Period::week, 125},
        {moveNumber, "Dollars saved so far", "dollars", Period::week, 5000, 0}},
       std::nullopt, "Choose the day each week I will move money into savings"},
      {"No more than 3 drinks a week", healthy, "Feed Me", "No more than 3 drinks",
       "I want no more than 3 drinks a week.", 12, Rhythm::twiceWeekly,
       {{stayUnder, "Drinks this week", "drinks", Period::week, 3}}, std::nullopt, "Count my drinks in a normal week"},
      {"Spend more time with my kids", people, "Family", "Spend more time with my kids",
       "I want to spend more time with my kids.", 12, Rhythm::twiceWeekly,
       {{howOften, "Days I worked on this", "days", Period::week, 3}}, std::nullopt, "Choose a day and time to start"},
      {"Book the dentist", healthy, "My Body", "Book the dentist", "I want to book the dentist.", 12, Rhythm::weekly,
       {{doneOrNot, "Checkups booked and done", "done", Period::week, 1}}, "h-book-checkups",
       "Write a list of the appointments I have been putting off"},
      {"Get promoted by June", better, "Work", "Get promoted", "I want to get promoted by June.", 12, Rhythm::weekly,
       {{doneOrNot, "Get promoted", "done", Period::week, 1}}, std::nullopt, "Write down the first small step"},
      {"twenty-five minutes a day", healthy, "My Body", "Twenty-five minutes a day",
       "I want to twenty-five minutes a day.", 12, Rhythm::daily,
       {{howMuch, "Minutes per day", "minutes", Period::day, 25}}, std::nullopt, "Choose a day and time to start"},
      {"a couple of runs a week", healthy, "My Body", "A couple of runs a week", "I want a couple of runs a week.", 12,
       Rhythm::twiceWeekly, {{howOften, "Runs this week", "runs", Period::week, 2}}, std::nullopt,
       "Choose a day and time to start"},
      {"Yoga", healthy, "My Body", "Work on yoga", "I want to work on yoga.", 12, Rhythm::twiceWeekly,
       {{howOften, "Days I exercised", "days", Period::week, 4},
        {howItFeels, "How much energy I have", "rating", Period::week, 80}},
       "h-move-4-days", "Lay out workout clothes the night before"},
      {"Be in bed by 10:30 five nights a week", healthy, "My Mind", "Be in bed",
       "I want to be in bed by 10:30 five nights a week.", 12, Rhythm::daily,
       {{howOften, "Nights in bed on time", "nights", Period::week, 5},
        {howItFeels, "How rested I feel", "rating", Period::week, 80}},
       "h-bed-on-time", "Set a phone alarm for 30 minutes before bedtime"},
      {"Call Mom twice a week", people, "Family", "Call Mom twice a week", "I want to call Mom twice a week.", 12,
       Rhythm::twiceWeekly, {{howOften, "Calls to family", "calls", Period::week, 2}}, "p-call-family",
       "Pick two regular times each week for a call"},
      {"Host a dinner by December", people, "Friends", "Host a dinner", "I want to host a dinner by December.", 38,
       Rhythm::weekly, {{doneOrNot, "Get-together hosted", "done", Period::week, 1}}, "p-host-a-meal",
       "Pick a date and text three friends"},
      {"Read for 20 minutes every day", better, "Learn", "Read for 20 minutes every day",
       "I want to read for 20 minutes every day.", 12, Rhythm::daily,
       {{howMuch, "Minutes read per day", "minutes", Period::day, 20},
        {moveNumber, "Books finished", "books", Period::week, 3, 0}},
       "b-read-every-day", "Put a book on my pillow so I see it at bedtime"},
      {"Get my resting heart rate from 72 to 64 bpm", healthy, "My Body", "Get my resting heart rate",
       "I want to get my resting heart rate from 72 to 64 bpm.", 12, Rhythm::twiceWeekly,
       {{howOften, "Days I worked on this", "days", Period::week, 3},
        {moveNumber, "Resting heart rate", "bpm", Period::week, 64, 72}},
       std::nullopt, "Write down where the number is today"},
      {"Be 80% happy with my sleep", healthy, "My Mind", "Feel good about my sleep",
       "I want to be 80% happy with my sleep.", 12, Rhythm::twiceWeekly,
       {{howOften, "Days I worked on this", "days", Period::week, 3},
        {howItFeels, "How I feel about my sleep", "rating", Period::week, 80}},
       std::nullopt, "Choose a day and time to start"},
      {"Feel calmer", healthy, "My Mind", "Feel calmer", "I want to feel calmer.", 12, Rhythm::daily,
       {{howMuch, "Quiet minutes per day", "minutes", Period::day, 10},
        {howItFeels, "How calm I feel", "rating", Period::week, 80}},
       "h-quiet-minutes", "Choose a chair and a time of day for my quiet minutes"},
      {"Limit screen time to 1 hour a day", healthy, "My Mind", "Limit screen time",
       "I want to limit screen time to 1 hour a day.", 12, Rhythm::daily,
       {{stayUnder, "Hours of screen time per day", "hours", Period::day, 1}}, std::nullopt,
       "Count my hours in a normal day"},
      {"", healthy, "My Body", "My new goal", "", 12, Rhythm::twiceWeekly,
       {{howOften, "Days I worked on this", "days", Period::week, 3}}, std::nullopt, "Choose a day and time to start"},
  };
  for (const ReaderCase& c : cases) {
    // No scorecard is passed, so each row also checks chooseScorecard's pick.
    GoalDraft draft = readGoalSentence(c.sentence, std::nullopt, kToday);
    expectComplete(draft, c.sentence);
    EXPECT_EQ(draft.scorecardId, c.scorecard) << c.sentence;
    EXPECT_EQ(draft.area, c.area) << c.sentence;
    EXPECT_EQ(draft.name, c.name) << c.sentence;
    EXPECT_EQ(draft.want, c.want) << c.sentence;
    EXPECT_EQ(draft.weeks, c.weeks) << c.sentence;
    EXPECT_EQ(draft.rhythm, c.rhythm) << c.sentence;
    EXPECT_EQ(draft.libraryId, c.libraryId) << c.sentence;
    EXPECT_EQ(draft.firstAction, c.firstAction) << c.sentence;
    // The ASSERT stops the row before indexing past the draft's measures when the counts differ.
    ASSERT_EQ(draft.measures.size(), c.measures.size()) << c.sentence;
    for (std::size_t i = 0; i < c.measures.size(); ++i) {
      const Measure& m = draft.measures[i];
      const ExpectedMeasure& e = c.measures[i];
      EXPECT_EQ(m.kind, e.kind) << c.sentence << " #" << i;
      EXPECT_EQ(m.label, e.label) << c.sentence << " #" << i;
      EXPECT_EQ(m.unit, e.unit) << c.sentence << " #" << i;
      EXPECT_EQ(m.period, e.period) << c.sentence << " #" << i;
      // Targets are compared exactly; the expected values are whole numbers such as 125 dollars a
      // week or 10000 steps.
      EXPECT_EQ(m.target, e.target) << c.sentence << " #" << i;
      EXPECT_EQ(m.start, e.start) << c.sentence << " #" << i;
    }
  }
}

TEST(SentenceReader, AGivenScorecardIsNeverLeft) {
  // Every sentence is forced into every scorecard, including the empty sentence and sentences
  // whose words point elsewhere.
  for (const char* sentence : {"Call Mom twice a week", "Walk 10,000 steps a day", "Save $5k by December", "Yoga", ""})
    for (ScorecardId scorecard : kScorecardIds) {
      GoalDraft draft = readGoalSentence(sentence, scorecard, kToday);
      EXPECT_EQ(draft.scorecardId, scorecard) << sentence;
      expectComplete(draft, sentence);
      // With the scorecard fixed, a library goal from another scorecard must never be borrowed.
      if (draft.libraryId) EXPECT_EQ(findLibraryGoal(*draft.libraryId)->scorecardId, scorecard) << sentence;
    }
  // Forced into money, the family sentence gets a money area and a plain count label instead of
  // its family-call measure.
  GoalDraft draft = readGoalSentence("Call Mom twice a week", money, kToday);
  EXPECT_EQ(draft.area, "Earn");
  EXPECT_EQ(draft.measures.front().label, "Times I did it");
}

// "By June" counts to the month's first day: 83 days from March 10 is about 11.9 weeks, which
// gives 12.
TEST(SentenceReader, AMonthIsReadFromToday) {
  EXPECT_EQ(readGoalSentence("Get promoted by June", std::nullopt, "2026-03-10").weeks, 12);
  // From July 1, the next June 1 is 335 days away, about 47.9 weeks, which gives 48.
  EXPECT_EQ(readGoalSentence("Get promoted by June", std::nullopt, "2026-07-01").weeks, 48);
  // "By the end of June" reaches past the first of the month, giving 16 weeks instead of 12.
  EXPECT_EQ(readGoalSentence("Get promoted by the end of June", std::nullopt, "2026-03-10").weeks, 16);
}

TEST(SentenceReader, NeverFails) {
  std::string longSentence;
  // 2000 copies of a 38-byte phrase make a 76,000-byte sentence.
  for (int i = 0; i < 2000; ++i) longSentence += "walk 5 km a day and save $20 by june, ";
  // The inputs cover empty and blank text, marks only, a bare lead-in, embedded NULs, invalid
  // UTF-8, an emoji, an overflowing exponent, a dollar figure hundreds of digits long, zero
  // ranges, a negative count and an impossible date.
  const std::string inputs[] = {
      "",
      "   ",
      "\"\"",
      "?!.",
      "I want to",
      std::string("\0\0walk\0", 7),
      "\xFF\xFE\xFD",
      "caf\xC3\xA9 \xF0\x9F\x8F\x83 run",
      "1e999 steps",
      "$99999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
      "99999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
      "99999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999k",
      "from 1 to 1",
      "from 0 to 0 dollars",
      "0 days a week",
      "-3 days",
      "by feb 31 9999",
      longSentence,
  };
  for (const std::string& input : inputs) {
    GoalDraft draft = readGoalSentence(input, std::nullopt, kToday);
    // Failure messages show only the first 40 bytes of each input.
    expectComplete(draft, input.substr(0, 40));
    // The want stays within 260 UTF-16 units even for the long sentence, because cleanSentence has
    // already cut it to kSentenceLength.
    EXPECT_LE(utf16Length(draft.want), 260u);
  }
}

TEST(SentenceReader, AnUnreadableSentenceGetsTheGenericMeasure) {
  // Cleaning strips "?!" down to nothing, so there is no topic, guess or library fit; only the
  // fixed scorecard remains.
  GoalDraft draft = readGoalSentence("?!", people, kToday);
  EXPECT_EQ(draft.scorecardId, people);
  // With no topic or library area, the area falls back to the scorecard's first area.
  EXPECT_EQ(draft.area, builtInScorecard(people).areas.front());
  EXPECT_EQ(draft.name, "My new goal");
  ASSERT_EQ(draft.measures.size(), 1u);
  EXPECT_EQ(draft.measures[0], genericMeasure());
  EXPECT_EQ(draft.firstAction, "Choose a day and time to start");
}

}  // namespace
}  // namespace lumaro
