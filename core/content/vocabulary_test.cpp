/*
 * Checks the vocabulary table in three ways: its exact key order and that every term is fully
 * written, lookup by key including a miss, and the opening, attribution and closing wording of
 * three explanations.
 */
#include "content/vocabulary.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace lumaro {
namespace {

TEST(Vocabulary, TwentyFourTermsInTheirOrderEachFullyWritten) {
  const char* keys[] = {"vision",  "mission", "scorecard", "area",     "goal",    "measure",
                        "target",  "doing",   "getting",   "action",   "why",     "evaluate",
                        "checkin", "rank",    "status",    "pace",     "summary", "map",
                        "smart",   "helps",   "balance",   "supports", "weAction", "task"};
  ASSERT_EQ(vocabulary().size(), std::size(keys));
  for (std::size_t i = 0; i < std::size(keys); ++i) {
    const VocabularyTerm& term = vocabulary()[i];
    EXPECT_EQ(term.key, keys[i]);
    EXPECT_FALSE(term.everyday.empty()) << term.key;
    EXPECT_FALSE(term.business.empty()) << term.key;
    EXPECT_FALSE(term.example.empty()) << term.key;
    // Every explanation must end with a full stop. This also relies on each explanation being
    // non-empty.
    EXPECT_EQ(term.explain.back(), '.') << term.key;
  }
}

TEST(Vocabulary, LookUpByKey) {
  const VocabularyTerm* measure = vocabularyTerm("measure");
  ASSERT_NE(measure, nullptr);
  EXPECT_EQ(measure->everyday, "How I'll know");
  EXPECT_EQ(measure->business, "Measure or KPI");
  EXPECT_EQ(vocabularyTerm("scorecard")->everyday, "A Me");
  EXPECT_EQ(vocabularyTerm("nothing"), nullptr);
}

TEST(Vocabulary, TheOriginatorsAreNamedWhereTheBusinessIdeaIsExplained) {
  const struct {
    const char* key;
    const char* opening;
    const char* closing;
  } cases[] = {
      {"balance", "All four sides of life kept in view at once",
       "built it for companies in 1992; Lumaro writes it for a person."},
      {"supports", "A goal of your own", "The link stays in your plan; the group sees nothing of it."},
      {"weAction", "A step a Kinfold takes", "Everyone in the plan sees who does what."},
  };
  for (const auto& c : cases) {
    const std::string explain(vocabularyTerm(c.key)->explain);
    // find returns 0 only when the opening phrase starts the explanation, so a phrase found later
    // in the text fails this check.
    EXPECT_EQ(explain.find(c.opening), 0u) << c.key;
    // All three terms must credit the method's originators somewhere in the explanation.
    EXPECT_NE(explain.find("Robert Kaplan and David Norton"), std::string::npos) << c.key;
    // The substring starting at size minus the closing's length is the explanation's tail, so this
    // is an ends-with check.
    EXPECT_EQ(explain.substr(explain.size() - std::string(c.closing).size()), c.closing) << c.key;
  }
}

}  // namespace
}  // namespace lumaro
