// The reader's parts, each on its own: lengths, numbers and units, topics,
// stems, names and wants.
#include <gtest/gtest.h>

#include "drafting/goal_length.h"
#include "drafting/goal_words.h"
#include "drafting/library_match.h"
#include "drafting/measure_guess.h"
#include "drafting/sentence_numbers.h"
#include "drafting/sentence_text.h"
#include "drafting/topic_rules.h"

namespace lumaro {
namespace {

// The same two steps, cleaning then normalising, that every case goes through before the function
// it checks.
std::string normal(std::string_view sentence) {
  return drafting::normaliseText(drafting::cleanSentence(sentence));
}

TEST(GoalLength, ReadsSpansDatesAndSeasons) {
  struct Case {
    const char* sentence;
    const char* today;
    std::optional<int> weeks;
  };
  const Case cases[] = {
      {"walk for 6 weeks", "2026-03-10", 6},
      {"read over the next 2 months", "2026-03-10", 9},    // 60.8 days
      {"finish within 10 days", "2026-03-10", 1},          // 1.4 weeks
      {"walk in the coming 3 years", "2026-03-10", 52},    // held to a year
      {"save during 1 year", "2026-03-10", 52},
      {"save by the end of the year", "2026-03-10", 42},   // Dec 31: 296 days
      {"read 12 books this year", "2026-03-10", 42},
      {"walk more next year", "2026-03-10", 52},
      {"finish next month", "2026-03-10", 7},              // Apr 30: 51 days
      {"by the end of the month", "2026-03-10", 3},        // Mar 31: 21 days
      {"finish it this week", "2026-03-10", 1},
      {"by next week", "2026-03-10", 1},
      {"by tomorrow", "2026-03-10", 1},
      {"by christmas", "2026-12-26", 52},                  // the next Dec 25
      {"save $5k by December", "2026-03-10", 38},          // Dec 1: 266 days
      {"get promoted by June", "2026-03-10", 12},          // Jun 1: 83 days
      {"get promoted by June", "2026-07-01", 48},          // next year's Jun 1
      {"finish by the end of June", "2026-03-10", 16},     // Jun 30: 112 days
      {"finish in June", "2026-03-10", 16},
      {"finish by late sept.", "2026-03-10", 29},          // Sep 30: 204 days
      {"finish early june", "2026-03-10", 12},
      {"finish by june 20th", "2026-03-10", 15},           // 102 days
      {"finish by march 5", "2026-03-10", 51},             // next year's: 360 days
      {"finish by feb 30", "2026-03-10", 47},              // no such day: Feb 1 next year
      {"be fit by summer", "2026-03-10", 15},              // Jun 21: 103 days
      {"be fit this winter", "2026-03-10", 41},            // Dec 21: 286 days
      {"walk every day", "2026-03-10", std::nullopt},
      {"walk for a few weeks", "2026-03-10", std::nullopt},
      {"I may walk", "2026-03-10", std::nullopt},
  };
  // `<< c.sentence` tags each failure with its case, since one test runs them all.
  for (const Case& c : cases) EXPECT_EQ(weeksNamed(normal(c.sentence), c.today), c.weeks) << c.sentence;
}

TEST(SentenceNumbers, FindTheUnitAfterEachNumber) {
  struct Case {
    const char* sentence;
    std::vector<std::pair<double, std::string>> numbers;
  };
  // Traces: in "do 3 sets of 10 reps" the 3 takes "sets" because "of" stops the read, and "walk 3
  // more" has no unit because "more" is a stop word. "10:30 pm", "6am", "june 5", "3rd" and "in
  // 2026" are blanked, but "2026 steps" keeps its number because "steps" follows.
  const Case cases[] = {
      {"walk 10,000 steps a day", {{10000, "steps"}}},
      {"run 5 km", {{5, "km"}}},
      {"run 5 kms", {{5, "km"}}},
      {"run 5 kilometres", {{5, "km"}}},
      {"be 80 percent happy", {{80, "percent"}}},
      {"meet 3 people", {{3, "people"}}},
      {"meet 1 person", {{1, "people"}}},
      {"lose 10 lbs", {{10, "pounds"}}},
      {"drink 8 oz of water", {{8, "ounces"}}},
      {"study 2 hrs", {{2, "hours"}}},
      {"study 1 hour", {{1, "hours"}}},
      {"meditate 10 min", {{10, "minutes"}}},
      {"do 20 push-ups", {{20, "push-ups"}}},
      {"do 3 sets of 10 reps", {{3, "sets"}, {10, "reps"}}},
      {"swim 3 times", {{3, "times"}}},
      {"drink 1 glass of water", {{1, "glasses"}}},
      {"have 3 sugary drinks a week", {{3, "drinks"}}},
      {"cook 3 healthy meals", {{3, "meals"}}},
      {"eat 3 family dinners a week", {{3, "dinners"}}},
      {"get to 64 bpm", {{64, "bpm"}}},
      {"read 2 books, then rest", {{2, "books"}}},
      {"walk 3 more", {{3, ""}}},
      {"bed by 10:30 pm", {}},
      {"wake at 6am", {}},
      {"finish by june 5", {}},
      {"finish on the 3rd", {}},
      {"read more in 2026", {}},
      {"walk 2026 steps", {{2026, "steps"}}},
      {"walk v2 3.5.1", {}},
  };
  for (const Case& c : cases) {
    std::vector<SentenceNumber> found = sentenceNumbers(normal(c.sentence));
    // ASSERT returns from the whole test, so a wrong count hides every case after it.
    ASSERT_EQ(found.size(), c.numbers.size()) << c.sentence;
    for (std::size_t i = 0; i < found.size(); ++i) {
      EXPECT_EQ(found[i].value, c.numbers[i].first) << c.sentence;
      EXPECT_EQ(found[i].unit, c.numbers[i].second) << c.sentence;
    }
  }
}

TEST(SentenceNumbers, EveryListedUnitAndAliasIsReachable) {
  // The same units as the amount, count and span lists of sentence_numbers.cpp, each of which must
  // come back unchanged; a unit added there belongs here too.
  for (const char* unit : {"minutes", "hours", "steps", "miles", "km", "pages", "glasses", "cups", "dollars", "words",
                           "liters", "ounces", "servings", "laps", "reps", "push-ups", "pushups", "sit-ups",
                           "situps", "squats", "bottles", "times", "days", "nights", "mornings", "evenings",
                           "afternoons", "weekends", "sessions", "workouts", "weeks", "months", "years", "percent"})
    EXPECT_EQ(unitWord(unit), unit);
  // The last two pairs are alias targets on no unit list, kept as they are through isAliasTarget.
  const std::pair<const char*, const char*> aliases[] = {
      {"min", "minutes"},     {"mins", "minutes"},  {"minute", "minutes"},   {"hr", "hours"},
      {"hrs", "hours"},       {"hour", "hours"},    {"kilometer", "km"},     {"kilometers", "km"},
      {"kilometre", "km"},    {"kilometres", "km"}, {"kms", "km"},           {"oz", "ounces"},
      {"lb", "pounds"},       {"lbs", "pounds"},    {"rep", "reps"},         {"time", "times"},
      {"person", "people"},   {"people", "people"}, {"pounds", "pounds"},
  };
  for (auto [word, unit] : aliases) EXPECT_EQ(unitWord(word), unit) << word;
  // "day" keeps its y because a vowel precedes it; "bpm" has no vowel or y and is not pluralised.
  const std::pair<const char*, const char*> plurals[] = {
      {"mile", "miles"}, {"step", "steps"}, {"cup", "cups"},     {"day", "days"},     {"class", "classes"},
      {"dish", "dishes"}, {"box", "boxes"}, {"story", "stories"}, {"push-up", "push-ups"}, {"bpm", "bpm"},
  };
  for (auto [word, unit] : plurals) EXPECT_EQ(unitWord(word), unit) << word;
}

TEST(SentenceNumbers, RoundTargetsNicely) {
  // Traces: 0.6 gives round(2.4)/4 = 0.5; 4.4 gives 4; 1234 gives round(12.34)*100 = 1200; 99
  // gives round(19.8)*5 = 100, leaving the fives band.
  const std::pair<double, double> cases[] = {{-3, 0},  {0, 0},    {0.1, 0.25}, {0.6, 0.5},  {4.4, 4},
                                             {12, 10}, {131.6, 125}, {1234, 1200}, {99, 100}};
  for (auto [x, nice] : cases) EXPECT_EQ(niceNumber(x), nice) << x;
  // 200 a month is nice(50) = 50 a week; 2 a month is nice(0.5) = 0.5, raised to the floor of 1.
  EXPECT_EQ(weeklyFromMonthly(200), 50);
  EXPECT_EQ(weeklyFromMonthly(2), 1);
}

TEST(MeasureGuess, ReadsTheWayToKnowASentenceAsksFor) {
  using enum MeasureKind;
  struct Case {
    const char* sentence;
    std::optional<MeasureKind> kind;
    std::string unit;
    Period period;
    double target;
    std::optional<double> start;
    bool soft;
  };
  // Monthly amounts become weekly through weeklyFromMonthly: "$200 a month" gives 50, "8 times a
  // month" 2, "2 books a month" 1. "10 days a week" is held to 7, and a rating target is not the
  // percent as written: 75% expects 80, 5% expects 20. A lone "only" stays howOften, but "cut to
  // only" is a limit. "save 5000 dollars" starts at 0. "every morning" with no number is soft at
  // 7.
  const Case cases[] = {
      {"get my heart rate from 72 to 64 bpm", moveNumber, "bpm", Period::week, 64, 72, false},
      {"from 72 down to 64", moveNumber, "", Period::week, 64, 72, false},
      {"heart rate from 72 to 64", moveNumber, "bpm", Period::week, 64, 72, false},
      {"go from 3 days to 5 days", moveNumber, "", Period::week, 5, 3, false},
      {"be 75% happy with my job", howItFeels, "rating", Period::week, 80, std::nullopt, false},
      {"be 5% pleased", howItFeels, "rating", Period::week, 20, std::nullopt, false},
      {"no more than 3 drinks a week", stayUnder, "drinks", Period::week, 3, std::nullopt, false},
      {"keep drinks to four a week", stayUnder, "drinks", Period::week, 4, std::nullopt, false},
      {"limit screen time to 1 hour a day", stayUnder, "hours", Period::day, 1, std::nullopt, false},
      {"spend less than $200 a month on takeout", stayUnder, "dollars", Period::week, 50, std::nullopt, false},
      {"2 coffees max a day", stayUnder, "coffees", Period::day, 2, std::nullopt, false},
      {"only 2 sodas a week", howOften, "sodas", Period::week, 2, std::nullopt, false},
      {"cut to only 2 sodas a week", stayUnder, "sodas", Period::week, 2, std::nullopt, false},
      {"under 5", stayUnder, "times", Period::week, 5, std::nullopt, false},
      {"run 3 days a week", howOften, "days", Period::week, 3, std::nullopt, false},
      {"run 10 days a week", howOften, "days", Period::week, 7, std::nullopt, false},
      {"swim 2 times a day", howOften, "times", Period::day, 2, std::nullopt, false},
      {"call mom 8 times a month", howOften, "times", Period::week, 2, std::nullopt, false},
      {"walk 10000 steps", howMuch, "steps", Period::day, 10000, std::nullopt, false},
      {"walk 5 miles", howMuch, "miles", Period::week, 5, std::nullopt, false},
      {"sleep 8 hours", howMuch, "hours", Period::day, 8, std::nullopt, false},
      {"study 2 hours", howMuch, "hours", Period::week, 2, std::nullopt, false},
      {"save 50 dollars every week", howMuch, "dollars", Period::week, 50, std::nullopt, false},
      {"save 5000 dollars", moveNumber, "dollars", Period::week, 5000, 0, false},
      {"read 12 books", moveNumber, "books", Period::week, 12, 0, false},
      {"read 2 books a month", howOften, "books", Period::week, 1, std::nullopt, false},
      {"a couple of runs a week", howOften, "runs", Period::week, 2, std::nullopt, false},
      {"stretch 3 a day", howOften, "times", Period::day, 3, std::nullopt, false},
      {"meditate every morning", howOften, "mornings", Period::week, 7, std::nullopt, true},
      {"call home every week", howOften, "times", Period::week, 1, std::nullopt, true},
      {"walk more", std::nullopt, "", Period::week, 0, std::nullopt, false},
  };
  for (const Case& c : cases) {
    const std::string text = normal(c.sentence);
    std::optional<MeasureGuess> guess = guessMeasure(text, sentenceNumbers(text));
    ASSERT_EQ(guess.has_value(), c.kind.has_value()) << c.sentence;
    // With no guess expected the loop moves on, so the unit, period and target written for "walk
    // more" are never compared.
    if (!guess) continue;
    EXPECT_EQ(guess->measure.kind, *c.kind) << c.sentence;
    EXPECT_EQ(guess->measure.unit, c.unit) << c.sentence;
    EXPECT_EQ(guess->measure.period, c.period) << c.sentence;
    EXPECT_EQ(guess->measure.target, c.target) << c.sentence;
    EXPECT_EQ(guess->measure.start, c.start) << c.sentence;
    EXPECT_EQ(guess->soft, c.soft) << c.sentence;
  }
}

TEST(MeasureGuess, NamesTheThingALimitIsOn) {
  // A limit with nothing named before its number, as in "no more than 3 drinks", has an empty
  // thing, and madeLabel then labels it from unit and period alone.
  const std::pair<const char*, const char*> cases[] = {
      {"limit screen time to 1 hour a day", "screen time"},
      {"keep my phone time under 30 minutes", "phone time"},
      {"cut back on sugar to 2 desserts a week", "sugar"},
      {"no more than 3 drinks", ""},
  };
  for (auto [sentence, thing] : cases) {
    const std::string text = normal(sentence);
    std::optional<MeasureGuess> guess = guessMeasure(text, sentenceNumbers(text));
    ASSERT_TRUE(guess) << sentence;
    EXPECT_EQ(guess->thing, thing) << sentence;
  }
}

TEST(TopicRules, MatchWordsWithTheirEndings) {
  struct Case {
    const char* text;
    std::optional<ScorecardId> scorecard;
    std::vector<std::string> tags;
  };
  // The scorecard filters tags: "call mom and dad, visit grandma" gives family and reachout with
  // none but nothing under healthy. Word endings still match ("walked", "walking"), a repeated
  // word gives its tag once, and empty text gives none.
  const Case cases[] = {
      {"Walkers walked, walking", std::nullopt, {"movement"}},
      {"Spend more time with my kids", std::nullopt, {"family"}},
      {"spend the evenings quietly", std::nullopt, {"stress"}},
      {"spend 2 quiet evenings at home", std::nullopt, {"spending", "stress"}},
      {"Spend less on takeout", std::nullopt, {"spending", "food"}},
      {"Book the dentist", std::nullopt, {"checkups"}},
      {"Read a book", std::nullopt, {"reading"}},
      {"Run a 5k", std::nullopt, {"movement"}},
      {"Get in shape", std::nullopt, {"movement"}},
      {"call mom and dad, visit grandma", std::nullopt, {"family", "reachout"}},
      {"call mom and dad, visit grandma", ScorecardId::healthy, {}},
      {"save money for retirement", ScorecardId::money, {"saving", "planning", "awareness"}},
      {"walk walk walk walk", std::nullopt, {"movement"}},
      {"", std::nullopt, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(sentenceTopicTags(c.text, c.scorecard), c.tags) << c.text;
}

TEST(TopicRules, ScoreDistinctWordsUpToThreeTimesTheWeight) {
  const std::string text = normal("mom dad sister brother and walk");
  // Movement, scoring 1, comes before family at 7.5, so matches are not listed by descending
  // score.
  std::vector<TopicMatch> matches = matchTopics(text);
  ASSERT_EQ(matches.size(), 2u);
  EXPECT_EQ(matches[0].rule->tag, "movement");
  EXPECT_EQ(matches[0].score, 1);
  EXPECT_EQ(matches[1].rule->tag, "family");
  EXPECT_EQ(matches[1].score, 7.5);
  // The rule count is pinned at 33, so adding or removing a topic rule means changing this number.
  EXPECT_EQ(topicRules().size(), 33u);
}

TEST(LibraryMatch, StemsDropStopWordsAndEndings) {
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"walking walked walks", {"walk"}},
      {"stories quickly hopped", {"story", "quick", "hop"}},
      {"I want to save more every week", {"sav"}},
      {"running, 10000 steps", {"run", "step"}},
      {"glass classes", {"glas", "clas"}},
  };
  for (const auto& [text, stems] : cases) EXPECT_EQ(wordStems(text), stems) << text;
}

TEST(LibraryMatch, RareSharedWordsCountMost) {
  const std::string text = normal("Walk 10,000 steps a day");
  std::vector<LibraryFit> fits = libraryFits(wordStems(text), matchTopics(text));
  // There is one fit per library goal, whatever its score.
  ASSERT_EQ(fits.size(), goalLibrary().size());
  const LibraryFit* walk = nullptr;
  for (const LibraryFit& fit : fits)
    if (fit.goal->id == "h-walk-daily-steps") walk = &fit;
  ASSERT_NE(walk, nullptr);
  EXPECT_GT(walk->words, 3);
  EXPECT_EQ(walk->score, walk->words + 2);  // its first tag is movement
  EXPECT_EQ(walk->cover, 1);                // "walk", "step": every stem of its want
  EXPECT_TRUE(labelFits("Steps per day", "steps", {}));
  EXPECT_TRUE(labelFits("Nights in bed on time", "nights", {"bed", "sleep"}));
  // A label must suit both the unit and the topic words: "Sugary drinks this week" is rejected for
  // drink and food topics.
  EXPECT_FALSE(labelFits("Sugary drinks this week", "drinks", {"drink", "food"}));
}

TEST(GoalWords, NamesAndWantsFromTheCleanedSentence) {
  struct Case {
    const char* cleaned;
    const char* name;
    const char* want;
  };
  // A bare noun, a list or an unlisted verb such as "Drink" is named "Work on ...", and names stop
  // before tails such as "by December" or "so that". Sentences opening with "I" keep their own
  // wording. No usable words gives "My new goal", and empty input also gives an empty want.
  const Case cases[] = {
      {"Yoga", "Work on yoga", "I want to work on yoga."},
      {"Exercise more", "Exercise more", "I want to exercise more."},
      {"walk the dog", "Walk the dog", "I want to walk the dog."},
      {"Be in bed by 10:30 five nights a week", "Be in bed", "I want to be in bed by 10:30 five nights a week."},
      {"save $5k by December", "Save $5k", "I want to save $5k by December."},
      {"get promoted by the end of June", "Get promoted", "I want to get promoted by the end of June."},
      {"run, walk and swim", "Work on run", "I want to run, walk and swim."},
      {"walk 10,000 steps", "Walk 10,000 steps", "I want to walk 10,000 steps."},
      {"read more so that I sleep better", "Read more", "I want to read more so that I sleep better."},
      {"wake up at 6:30", "Wake up at 6:30", "I want to wake up at 6:30."},
      {"Drink 6 glasses of water a day", "Work on drink", "I want to drink 6 glasses of water a day."},
      {"have no more than 2 coffees a day", "No more than 2 coffees", "I want to have no more than 2 coffees a day."},
      {"No more than 3 drinks a week", "No more than 3 drinks", "I want no more than 3 drinks a week."},
      {"spend an hour outside with the kids every single weekend", "Spend an hour outside",
       "I want to spend an hour outside with the kids every single weekend."},
      {"learn to play the guitar well enough to join a band", "Learn to play",
       "I want to learn to play the guitar well enough to join a band."},
      {"call the friends who live far away from me", "Call the friends",
       "I want to call the friends who live far away from me."},
      {"More", "My new goal", "I want to work on more."},
      {"so that", "My new goal", "I want to so that."},
      {"", "My new goal", ""},
      {"I walk to work", "I walk to work", "I walk to work."},
      {"i'm walking", "I'm walking", "I'm walking."},
      {"more sleep", "More sleep", "I want more sleep."},
      {"NASA internship", "NASA internship", "I want to NASA internship."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(goalName(c.cleaned), c.name) << c.cleaned;
    EXPECT_EQ(goalWant(c.cleaned), c.want) << c.cleaned;
  }
}

TEST(GoalWords, NamesStayWithinSixtyCharacters) {
  const std::string longWord(40, 'x');
  const std::string name = goalName(longWord + " " + longWord + " " + longWord);
  // Three 40-letter words give two 24-letter pieces, 49 characters in all, the first letter
  // capitalised.
  EXPECT_EQ(name, "X" + std::string(23, 'x') + " " + std::string(24, 'x'));
}

TEST(GoalWords, TellOneTimeGoalsAndFeelings) {
  // Single events count as one-time goals, while repeats such as "run every day" and open-ended
  // wants like "get fitter" do not.
  for (const char* s : {"book the dentist", "finally finish my thesis", "run a marathon", "get promoted by june",
                        "take 2 days off", "ask for a raise", "move to a new city", "learn to swim", "pay off my card"})
    EXPECT_TRUE(isOneTimeGoal(normal(s))) << s;
  for (const char* s : {"run every day", "finishing strong", "get fitter", "take time"})
    EXPECT_FALSE(isOneTimeGoal(normal(s))) << s;
  for (const char* s : {"feel calmer", "be more patient", "enjoy my evenings", "stop feeling tired"})
    EXPECT_TRUE(isFeelingGoal(normal(s))) << s;
  // "feels good" is no feeling goal, though "feel good" still gets the catch-all label below.
  EXPECT_FALSE(isFeelingGoal(normal("feels good")));

  const std::pair<const char*, const char*> labels[] = {
      {"be less stressed", "How calm I feel"},        {"feel rested", "How rested I feel"},
      {"have more energy", "How much energy I have"}, {"be happier", "How happy I feel"},
      {"feel confident", "How confident I feel"},     {"feel less lonely", "How connected I feel"},
      {"feel focused", "How focused I feel"},         {"feel secure", "How secure I feel about money"},
      {"feel strong", "How strong I feel"},           {"feel good", "How I feel about it"},
  };
  for (auto [s, label] : labels) EXPECT_EQ(feelingLabel(normal(s)), label) << s;
  // The phrase after "happy with" stops before "by june"; a phrase that runs too long gives none.
  EXPECT_EQ(pleasedWithPhrase(normal("be 80% happy with my sleep by june")), "my sleep");
  EXPECT_EQ(pleasedWithPhrase(normal("happy with my whole long working day routine")), std::nullopt);
}

}  // namespace
}  // namespace lumaro
