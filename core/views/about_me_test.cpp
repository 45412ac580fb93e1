/*
 * Tests the About me readings and the sections built from a whole Plan. Table-driven cases feed
 * small answer maps through readTraits, deeperAnswered, focusTags, styleSentences, goalLinesOf,
 * goalLineBoxes and moodOf. Whole plans then go through buildForMyEyesOnly, buildGetToKnowMe,
 * buildDeeper and buildProfile, and each test checks the words, counts and flags the view carries.
 * traitAnswers builds item keys in the form the trait readings look up, and readingOf picks one
 * trait out of the five readings. The last test holds the sections' worry check to the journal's,
 * so both flag the same texts.
 */
#include "views/about_me.h"

#include <gtest/gtest.h>

#include "content/worrying_words.h"

namespace lumaro {
namespace {

// Keys each answer as ipip-<trait>-<n>, numbering items from 1 in the order given, so a vector
// shorter than four leaves the later items unanswered rather than shifting them.
OrderedMap<double> traitAnswers(std::string_view trait, std::vector<double> answers) {
  OrderedMap<double> map;
  for (std::size_t i = 0; i < answers.size(); ++i)
    map.push_back({"ipip-" + std::string(trait) + "-" + std::to_string(i + 1), answers[i]});
  return map;
}

// Throws instead of returning some default reading, so a trait missing from the result fails the
// test loudly instead of comparing against invented values.
const TraitReading& readingOf(const std::vector<TraitReading>& readings, std::string_view trait) {
  for (const TraitReading& reading : readings)
    if (reading.trait == trait) return reading;
  throw std::logic_error("no such trait");
}

TEST(AboutMeReadings, TraitsReadReversedItemsAndLevelBoundaries) {
  struct Case {
    std::string_view trait;
    std::vector<double> answers;  // items 1 to 4
    std::optional<double> mean;
    std::optional<TraitLevel> level;
    int answered;
  };
  // The expected means fit a reversed item being turned into 6 minus its answer: outgoing {4, 2,
  // 4, 2} becomes 4, 4, 4, 4, mean 4, high; warm {2, 5, 1, 4} becomes 2, 1, 1, 2, mean 1.5, low,
  // so warm's items 2 and 4 are reversed as well.
  const Case cases[] = {
      // Items 2 and 4 of outgoing and organized are reversed.
      {"outgoing", {4, 2, 4, 2}, 4, TraitLevel::high, 4},
      {"organized", {4, 3, 3, 3}, 3.25, TraitLevel::middle, 4},
      {"open", {5, 1, 1, 2}, 4.75, TraitLevel::high, 4},  // items 2 to 4 of open are reversed
      {"warm", {4, 2, 3, 3}, 3.5, TraitLevel::middle, 4},  // 3.5 itself is middle
      {"warm", {2, 4, 3, 3}, 2.5, TraitLevel::middle, 4},  // and so is 2.5
      {"warm", {2, 5, 1, 4}, 1.5, TraitLevel::low, 4},
      {"steady", {2, 4, 2}, std::nullopt, std::nullopt, 3},       // three of four: no reading
      {"steady", {2, 4, 0, 6}, std::nullopt, std::nullopt, 2},    // out of range answers do not count
  };
  for (const Case& c : cases) {
    const std::vector<TraitReading> readings = readTraits(traitAnswers(c.trait, c.answers));
    // Every call must yield all five traits, answered or not, which is also what keeps readingOf
    // from throwing.
    ASSERT_EQ(readings.size(), 5u);
    const TraitReading& reading = readingOf(readings, c.trait);
    EXPECT_EQ(reading.mean, c.mean) << c.trait;
    EXPECT_EQ(reading.level, c.level) << c.trait;
    EXPECT_EQ(reading.answered, c.answered) << c.trait;
  }
  // With no answers at all the five readings still come back, and in table order.
  const std::vector<TraitReading> none = readTraits({});
  const std::vector<std::string_view> order = {"open", "organized", "outgoing", "warm", "steady"};
  for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(none[i].trait, order[i]);
}

TEST(AboutMeReadings, DeeperCountTakesAnyNumberButReadingsOnlyOneToFive) {
  // 0 and 6 lie outside 1 to 5 and give no trait reading, yet they count here; the key that is no
  // item does not count, giving 4 rather than 5.
  OrderedMap<double> answers = traitAnswers("steady", {2, 4, 0, 6});
  answers.push_back({"not-an-item", 3});
  EXPECT_EQ(deeperAnswered(answers), 4);
}

TEST(AboutMeReadings, FocusTagsLowestAverageFirstTiesInTableOrder) {
  struct Case {
    const char* shows;
    OrderedMap<double> answers;
    std::vector<ScorecardId> scorecards;
    std::vector<std::string_view> tags;
  };
  // Lower averages come first, so in the second case the tag answered -5 leads the one answered 5.
  // The fourth case ties four tags at 0 and keeps only three, in table order rather than stored
  // order. In the last, the -10 healthy answer would rank first but is left out because only the
  // people scorecard is asked for.
  const Case cases[] = {
      {"nothing answered", {}, {}, {}},
      {"two tags answered give two", {{"s-h-01", 5}, {"s-h-02", -5}}, {}, {"strength", "movement"}},
      {"a shared tag averages its statements",
       {{"s-h-03", -10}, {"s-h-04", 10}, {"s-h-01", -5}, {"s-h-06", 5}},
       {},
       {"movement", "sleep", "food"}},
      {"ties keep table order, three at most",
       {{"s-h-09", 0}, {"s-h-07", 0}, {"s-h-01", 0}, {"s-h-10", 0}},
       {},
       {"movement", "water", "outdoors"}},
      {"only the scorecards given", {{"s-h-01", -10}, {"s-p-01", 0}}, {ScorecardId::people}, {"family"}},
  };
  for (const Case& c : cases) EXPECT_EQ(focusTags(c.answers, c.scorecards), c.tags) << c.shows;
}

TEST(AboutMeReadings, StyleSentencesByStrength) {
  struct Case {
    double earlyBird;
    std::string_view sentence;
  };
  // -10 and 10 give the firm sentences, -5 and 5 the leaning ones, and 0 the middle one.
  const Case cases[] = {
      {-10, "A night owl."},
      {-5, "More of a night owl."},
      {0, "Somewhere between a night owl and a morning person."},
      {5, "More of a morning person."},
      {10, "A morning person."},
  };
  for (const Case& c : cases)
    EXPECT_EQ(styleSentences({{"earlyBird", c.earlyBird}}), std::vector<std::string_view>{c.sentence}) << c.earlyBird;
  // In question order whatever order the plan keeps them in.
  EXPECT_EQ(styleSentences({{"energizedByOthers", 10}, {"earlyBird", 10}}),
            (std::vector<std::string_view>{"A morning person.", "Recharges with people."}));
}

TEST(AboutMeReadings, GoalLinesTrimmedShortFirstEmptiesLeftOut) {
  EXPECT_TRUE(goalLinesOf(std::nullopt).empty());
  // short-3 holds only spaces and counts as empty; other is no goal key and is dropped; long-2 is
  // trimmed and still comes after short-1 although it is stored first.
  const OrderedMap<std::string> lines = {
      {"long-2", " Finish my degree "}, {"short-3", "  "}, {"short-1", "Walk"}, {"other", "Not a line"}};
  const std::vector<GoalLine> read = goalLinesOf(lines);
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].id, "short-1");
  EXPECT_EQ(read[0].term, "short");
  EXPECT_EQ(read[1].id, "long-2");
  EXPECT_EQ(read[1].text, "Finish my degree");
  EXPECT_EQ(read[1].term, "long");
}

TEST(AboutMeReadings, GoalLineBoxesOneEmptyPastTheLastFilled) {
  struct Case {
    std::vector<std::string> texts;
    int boxes;
  };
  const Case cases[] = {
      {{"", "", "", ""}, 2},
      {{"a", "", "", ""}, 2},
      {{"a", "b", "", ""}, 3},
      {{"a", "b", "c", ""}, 4},
      {{"a", "b", " ", ""}, 3},  // the third emptied again
      {{"", "", "", "d"}, 4},
  };
  for (const Case& c : cases) EXPECT_EQ(goalLineBoxes(c.texts), c.boxes);
}

TEST(AboutMeReadings, MoodOnlyANumberFromOneToFive) {
  struct Case {
    Answer mood;
    std::optional<int> read;
  };
  // Rounding comes before the range check: 0.6 rounds to 1 and reads, 0.4 rounds to 0 and gives
  // none; 6.0 lies past 5; the text "4" is no number, so it gives none.
  const Case cases[] = {{3.0, 3}, {3.5, 4}, {0.6, 1}, {0.4, std::nullopt}, {6.0, std::nullopt}, {std::string("4"), std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(moodOf({{"mood", c.mood}}), c.read);
  EXPECT_EQ(moodOf({}), std::nullopt);
}

TEST(AboutMeSections, ForMyEyesOnlyShowsAnswersWorriesAndLineBoxes) {
  Plan plan;
  plan.profile.name = "  ";
  // r-01's text carries a worrying phrase, which marks the first prompt; r-03 holds a number
  // although its prompt takes text.
  plan.reflection = {{"r-01", std::string("Some days I think about Self-Harm")}, {"r-02", 5.0}, {"r-03", 4.0}};
  plan.goalLines = OrderedMap<std::string>{{"short-1", "Walk"}, {"short-2", "Sleep"}, {"long-1", "I can’t  go on"}};
  // The mission equals the fifth example, index 4, so that example shows as pressed among the
  // three on page 1.
  plan.profile.mission = std::string(missionExamples()[4]);
  const ForMyEyesOnlyView view = buildForMyEyesOnly(plan, {1});
  EXPECT_TRUE(view.nameBlank);
  ASSERT_EQ(view.groups.size(), 4u);
  EXPECT_EQ(view.groups[0].section->name, "Right now");
  ASSERT_EQ(view.groups[0].prompts.size(), 3u);
  EXPECT_TRUE(view.groups[0].prompts[0].worrying);
  EXPECT_EQ(view.groups[0].prompts[1].value, 5);
  // A number under a text prompt is no text answer.
  EXPECT_EQ(view.groups[0].prompts[2].text, std::nullopt);
  // Two filled short lines give three boxes by the goalLineBoxes rule and one filled long line
  // gives two; the empty third short box still carries its label and example placeholder.
  ASSERT_EQ(view.goalLists.size(), 2u);
  EXPECT_EQ(view.goalLists[0].lines.size(), 3u);
  EXPECT_EQ(view.goalLists[0].lines[2].label, "Short-term goal 3");
  EXPECT_EQ(view.goalLists[0].lines[2].placeholder, "Cook dinner at home more often");
  EXPECT_EQ(view.goalLists[1].lines.size(), 2u);
  EXPECT_TRUE(view.goalLists[1].lines[0].worrying);  // curly apostrophe, two spaces
  // Page 1 shows examples 4 to 6; the fifth is the mission.
  ASSERT_EQ(view.missionExamples.size(), 3u);
  EXPECT_EQ(view.missionExamples[0].text, missionExamples()[3]);
  EXPECT_TRUE(view.missionExamples[1].pressed);
  EXPECT_EQ(view.nextMissionPage, 2);
  // Page 3 reports 0 as its next page.
  EXPECT_EQ(buildForMyEyesOnly(plan, {3}).nextMissionPage, 0);
  EXPECT_EQ(view.visionExamples.size(), 4u);
}

TEST(AboutMeSections, GetToKnowMeCountsAndDeeperStatus) {
  Plan plan;
  plan.assessment = {{"s-h-01", 5}, {"s-h-02", -10}, {"s-p-01", 0}};
  // One tile for each of the two scorecards named; the 0 under s-p-01 still counts as answered
  // because it is a number.
  GetToKnowMeView view = buildGetToKnowMe(plan, {{ScorecardId::healthy, ScorecardId::people}, true});
  ASSERT_EQ(view.tiles.size(), 2u);
  EXPECT_EQ(view.tiles[0].count, "2 of 10 answered");
  EXPECT_EQ(view.tiles[1].count, "1 of 10 answered");
  EXPECT_EQ(view.tiles[0].line, "Am I taking care of myself? Tap how much you agree with each line.");
  EXPECT_EQ(view.style.size(), 3u);
  EXPECT_EQ(view.deeperStatus, "Optional. About three minutes.");

  plan.personality = traitAnswers("open", {1, 2, 3});
  EXPECT_EQ(buildGetToKnowMe(plan, {}).deeperStatus, "3 of 20 answered so far.");
  // Every personality item is added at 3 on top of the three open answers, and the status then
  // reads as done.
  for (const PersonalityItem& item : personalityItems()) plan.personality.push_back({std::string(item.id), 3});
  EXPECT_EQ(buildGetToKnowMe(plan, {}).deeperStatus, "Done. Open it to see your five traits.");
}

TEST(AboutMeSections, DeeperPanelBarsAndWaitingRows) {
  Plan plan;
  plan.personality = traitAnswers("outgoing", {4, 2, 4, 2});
  for (auto& [key, value] : traitAnswers("steady", {2, 4, 2})) plan.personality.push_back({key, value});
  const DeeperView view = buildDeeper(plan);
  // Four outgoing answers and three steady ones make 7 of 20; outgoing has a level, so anyLevel is
  // set.
  EXPECT_EQ(view.count, "7 of 20 answered");
  EXPECT_TRUE(view.anyLevel);
  const TraitRow& outgoing = view.traits[2];
  // A mean of 4 on the 1 to 5 scale sits at 75, which fits (mean - 1) * 25; steady, with three of
  // four, gets no place and a waiting line instead.
  EXPECT_EQ(outgoing.place, 75);
  EXPECT_EQ(outgoing.described, "Between \"On the quiet side\" and \"Talkative\": closer to the second");
  EXPECT_EQ(outgoing.sentence, "You are at ease in a group and quick to talk.");
  const TraitRow& steady = view.traits[4];
  EXPECT_EQ(steady.place, std::nullopt);
  EXPECT_EQ(steady.waiting, "3 of 4 answered so far.");
  // The scale shows an answer v at (v - 3) * 5, and a stop x is stored as round(x / 5) + 3.
  EXPECT_EQ(view.items[0].scale, 5);  // ipip-outgoing-1 answered 4
  // The stops -10, 0 and 10 map back as round(-2) + 3 = 1, round(0) + 3 = 3 and round(2) + 3 = 5.
  EXPECT_EQ(deeperAnswerOf(-10), 1);
  EXPECT_EQ(deeperAnswerOf(0), 3);
  EXPECT_EQ(deeperAnswerOf(10), 5);
  EXPECT_FALSE(buildDeeper(Plan{}).anyLevel);
}

TEST(AboutMeSections, ProfileReflectsAnswersOrSaysWhatIsMissing) {
  Plan empty;
  // An empty plan gets placeholder wording throughout, no style answer and no trait rows.
  const ProfileView blank = buildProfile(empty);
  EXPECT_EQ(blank.heading, "Your name goes here");
  EXPECT_EQ(blank.letter, "M");
  EXPECT_EQ(blank.photoAlt, "My photo");
  EXPECT_EQ(blank.photoButton, "Add a photo");
  EXPECT_FALSE(blank.styleAnswered);
  EXPECT_EQ(blank.focusNote, "Rate the statements in Get to know me and the places with the most room to grow show up here.");
  EXPECT_TRUE(blank.traits.empty());

  Plan plan;
  plan.profile.name = " ada ";
  plan.profile.photo = "data:image/jpeg;base64,AAAA";
  plan.profile.mission = " To build. ";
  plan.style = {{"earlyBird", -5}, {"extrovert", 0}};
  plan.assessment = {{"s-p-01", -5}, {"s-p-02", 5}};
  plan.goalLines = OrderedMap<std::string>{{"long-1", "Travel"}};
  plan.personality = traitAnswers("outgoing", {4, 2, 4, 2});
  // Name and mission come back trimmed, the initial is upper-cased, the two style sentences are
  // joined with a space, and only the trait with a level gets a row.
  const ProfileView view = buildProfile(plan);
  EXPECT_EQ(view.heading, "ada");
  EXPECT_EQ(view.letter, "A");
  EXPECT_EQ(view.photoAlt, "Photo of ada");
  EXPECT_EQ(view.photoButton, "Change photo");
  EXPECT_EQ(view.styleLine, "More of a night owl. Sometimes quiet, sometimes outgoing.");
  EXPECT_EQ(view.mission, "To build.");
  EXPECT_EQ(view.focusWords, (std::vector<std::string>{"Family", "My partner"}));
  EXPECT_TRUE(view.shortLines.empty());
  EXPECT_EQ(view.longLines, std::vector<std::string>{"Travel"});
  ASSERT_EQ(view.traits.size(), 1u);
  EXPECT_EQ(view.traits[0].name, "Outgoing");
}

TEST(AboutMeSections, TheJournalAndTheSectionsMatchWorriesAlike) {
  // The empty string is among the texts, so the two checks must agree on it too.
  for (std::string_view text : {"I can’t go on", "self  harm", "SUICIDAL", ""})
    EXPECT_EQ(hasWorryingWords(text), mentionsWorry(text)) << text;
}

}  // namespace
}  // namespace lumaro
