/*
 * Guards the fixed question tables whose ids stored plans use as keys. It pins a few ids with
 * their words, then checks the shapes the pages rely on: sections in order, counts per scorecard
 * and per trait, and statement tags that belong to the statement's own scorecard. It reads the
 * tables only through their public functions, so a reordered or retyped table fails here.
 */
#include "content/question_sets.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "content/topics.h"
#include "plan/names.h"

namespace lumaro {
namespace {

// Stored plans hold these ids as keys: a few pinned with their texts, so a
// slip in the table shows here.
TEST(QuestionSets, KeepTheirIdsAndWords) {
  // Stops here if r-02 is missing, since the next lines dereference the lookup.
  ASSERT_NE(findReflectionPrompt("r-02"), nullptr);
  EXPECT_EQ(findReflectionPrompt("r-02")->kind, PromptKind::slider);
  EXPECT_EQ(findReflectionPrompt("r-02")->ends[1], "Full in a good way");
  EXPECT_EQ(findReflectionPrompt("r-12")->text, "What kind of support would make things a little easier for me?");
  EXPECT_EQ(findAssessmentStatement("s-h-03")->text, "I wake up feeling rested most mornings");
  EXPECT_EQ(findAssessmentStatement("s-p-10")->tag, "reachout");
  EXPECT_EQ(findAssessmentStatement("s-m-05")->scorecardId, ScorecardId::money);
  EXPECT_EQ(findAssessmentStatement("s-b-10")->text, "I have daily routines that help me do my best");
  // An id that fits the pattern but names no statement gives null, not a near match.
  EXPECT_EQ(findAssessmentStatement("s-x-01"), nullptr);
  EXPECT_EQ(personalityItems()[5].text, "I don't talk a lot");  // a plain apostrophe
  EXPECT_EQ(personalityItems()[1].text, "I sympathize with others' feelings");
}

TEST(QuestionSets, PromptsFallIntoTheirSectionsInOrder) {
  std::vector<std::string_view> firstSeen;
  for (const ReflectionPrompt& prompt : reflectionPrompts()) {
    // A section is recorded only when it differs from the previous prompt's, so firstSeen lists
    // runs. A section that came back later would be listed twice, and the size check below would
    // fail.
    if (firstSeen.empty() || firstSeen.back() != prompt.section) firstSeen.push_back(prompt.section);
    // Ties kind to ends: a slider must have a first end, and a text prompt must leave it empty.
    EXPECT_EQ(prompt.kind == PromptKind::slider, !prompt.ends[0].empty()) << prompt.id;
  }
  ASSERT_EQ(firstSeen.size(), promptSections().size());
  for (std::size_t i = 0; i < firstSeen.size(); ++i) EXPECT_EQ(firstSeen[i], promptSections()[i].name);
  EXPECT_EQ(promptSections()[3].subtitle,
            "What is heavy right now. Skip anything you would rather not write down.");
}

TEST(QuestionSets, EachScorecardHasTenStatementsNamedForItAndTaggedWithItsThemes) {
  std::set<std::string_view> ids;
  for (ScorecardId scorecard : kScorecardIds) {
    const auto statements = assessmentStatementsOf(scorecard);
    ASSERT_EQ(statements.size(), 10u) << nameOf(scorecard);
    for (const AssessmentStatement& statement : statements) {
      EXPECT_TRUE(ids.insert(statement.id).second) << statement.id;
      EXPECT_EQ(statement.scorecardId, scorecard) << statement.id;
      // The third character of an id is its scorecard's first letter. For example, s-m-05 belongs
      // to money, so money's name must begin with m.
      EXPECT_EQ(statement.id[2], nameOf(scorecard)[0]) << statement.id;
      const TopicTag* tag = findTopicTag(statement.tag);
      ASSERT_NE(tag, nullptr) << statement.id;
      EXPECT_EQ(tag->scorecardId, scorecard) << statement.id;
    }
  }
}

TEST(QuestionSets, PersonalityItemsAreFourPerTraitNamedForIt) {
  std::set<std::string_view> traitKeys;
  for (const Trait& trait : traits()) traitKeys.insert(trait.key);
  std::map<std::string_view, int> perTrait;
  for (const PersonalityItem& item : personalityItems()) {
    EXPECT_TRUE(traitKeys.count(item.trait)) << item.id;
    // An item id carries its trait key from the sixth character on, so that slice must equal the
    // trait.
    EXPECT_EQ(item.id.substr(5, item.trait.size()), item.trait) << item.id;
    ++perTrait[item.trait];
  }
  for (std::string_view key : traitKeys) EXPECT_EQ(perTrait[key], 4) << key;
  EXPECT_NE(personalitySourceNote().find("International Personality Item Pool ("), std::string_view::npos);
}

TEST(QuestionSets, TagWordsNameKnownTagsAndCapitaliseOthers) {
  EXPECT_EQ(tagDisplayName("reachout"), "Reaching out");
  EXPECT_EQ(tagDisplayName("awareness"), "Knowing my numbers");
  EXPECT_EQ(tagDisplayName("garden"), "Garden");
}

TEST(QuestionSets, WorryingPhrasesAreFoundInAnyCapitals) {
  struct Case {
    const char* text;
    bool worry;
  };
  const Case cases[] = {
      {"Can't go on like this", true},
      {"i CANNOT GO ON", true},
      {"Some days I wish I were dead", true},
      {"thinking about self-harm again", true},
      // Phone keyboards type a curly apostrophe; it must not hide the phrase.
      {"I can\u2019t go on", true},
      {"I want  to die", true},
      {"I can go on a walk", false},
      {"Killing it at work", false},
      {"", false},
  };
  // The cases include upper case, doubled spaces and harmless text that shares words with a
  // phrase, so matching must do more than a plain substring search.
  for (const Case& c : cases) EXPECT_EQ(mentionsWorry(c.text), c.worry) << c.text;
}

TEST(QuestionSets, ExamplesForAMissionAndAVision) {
  EXPECT_EQ(missionExamples().size(), 12u);
  EXPECT_EQ(missionExamples()[11], "To spend my time on what matters most and let the rest go.");
  ASSERT_EQ(visionExamples().size(), 4u);
  EXPECT_EQ(visionExamples()[2].title, "Calm about my money");
}

}  // namespace
}  // namespace lumaro
