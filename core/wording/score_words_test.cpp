/*
 * Checks the score wording: percent rounding, face words and sentences at the face boundaries, and
 * how provisional and empty ScoreViews read.
 */
#include "wording/score_words.h"

#include <gtest/gtest.h>

namespace lumaro {
namespace {

TEST(ScoreText, RoundedPercentOrNoScoreYet) {
  EXPECT_EQ(scoreText(std::nullopt), "No score yet");
  EXPECT_EQ(scoreText(72.5), "73%");
  EXPECT_EQ(scoreText(0), "0%");
  EXPECT_EQ(scoreText(100), "100%");
  // 0.49999999999999994 is the largest double below 0.5. It must read 0%, whereas adding 0.5 and
  // flooring in double arithmetic would give 1.
  EXPECT_EQ(scoreText(0.49999999999999994), "0%");
}

// Faces are chosen from the rounded score: 85.5 reads 86 and is Great, 69.5 reads 70 and is Good,
// and 39.4 reads 39 and is Off course.
TEST(FaceWords, ScoresAreRoundedBeforeTheyAreRead) {
  const struct {
    std::optional<double> score;
    const char* word;
    const char* sentence;
  } cases[] = {
      {std::nullopt, "No check-in yet", "Check in to see your first score."},
      {85.5, "Great", "On course. Keep doing what works."},
      {75, "Good", "Close. A small push gets you on course."},
      {69.5, "Good", "Close. A small push gets you on course."},
      {60, "So-so", "Drifting. A little attention brings it back."},
      {40, "Slipping", "Needs a change. Pick one thing to adjust."},
      {39.4, "Off course", "Time to adjust the route. A small change is a fine place to start."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(faceWordFor(c.score), c.word);
    EXPECT_EQ(scoreSentence(c.score), c.sentence);
  }
}

TEST(FaceWords, AProvisionalViewSaysTheWeekIsStillUnderWay) {
  ScoreView provisional;
  provisional.score = 90;
  provisional.provisional = true;
  EXPECT_EQ(faceWord(provisional), "So far this week");
  EXPECT_EQ(viewSentence(provisional),
            "The first week is still in progress. A face appears once the week is complete.");

  ScoreView complete;
  complete.score = 90;
  EXPECT_EQ(faceWord(complete), "Great");
  EXPECT_EQ(viewSentence(complete), "On course. Keep doing what works.");

  // A default ScoreView has no score, so both texts fall back to their no-check-in forms.
  const ScoreView empty;
  EXPECT_EQ(faceWord(empty), "No check-in yet");
  EXPECT_EQ(viewSentence(empty), "Check in to see your first score.");
}

}  // namespace
}  // namespace lumaro
