/*
 * Checks that readingOf derives the face, word, percent and sentence from one score, including
 * rounding and the provisional wording.
 */
#include "views/reading.h"

#include <gtest/gtest.h>

namespace lumaro {
namespace {

// Sets only the score and the provisional flag; every other field of the view keeps its default.
ScoreView viewOf(std::optional<double> score, bool provisional) {
  ScoreView view;
  view.score = score;
  view.provisional = provisional;
  return view;
}

TEST(ReadingOf, FaceWordScoreTextAndSentenceOfOneScore) {
  const struct {
    std::optional<double> score;
    bool provisional;
    Face face;
    const char* word;
    const char* scoreText;
  } cases[] = {
      {std::nullopt, false, Face::none, "No check-in yet", "No score yet"},
      {73, false, Face::good, "Good", "73%"},
      {85.5, false, Face::great, "Great", "86%"},  // halves round up, to the face too
      {59.4, true, Face::slipping, "So far this week", "59%"},
  };
  // 85.5 shows as 86% and reaches the great face. The provisional 59.4 keeps its slipping face but
  // its word becomes So far this week.
  for (const auto& c : cases) {
    const Reading reading = readingOf(viewOf(c.score, c.provisional));
    EXPECT_EQ(reading.face, c.face) << c.scoreText;
    EXPECT_EQ(reading.word, c.word) << c.scoreText;
    EXPECT_EQ(reading.scoreText, c.scoreText);
    EXPECT_EQ(reading.view.provisional, c.provisional);
  }
  EXPECT_EQ(readingOf(viewOf(std::nullopt, false)).sentence, "Check in to see your first score.");
  EXPECT_EQ(readingOf(viewOf(73, false)).sentence, "Close. A small push gets you on course.");
}

}  // namespace
}  // namespace lumaro
