/*
 * Checks how a score maps to a face: the score is rounded halves-up first and then falls into one
 * of five bands, or into none when it is missing. It also checks the name, word, meaning and level
 * each face carries. Finally it checks that a feeling checked in at a given level scores back to
 * that same face.
 */
#include "scoring/faces.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lumaro {
namespace {

// Each band's lower edge is tested on both sides of rounding: 85.5 rounds to 86 and is great,
// while 85.49 rounds to 85 and is good. The edges therefore act as 86, 70, 60 and 40 on the
// rounded score.
TEST(Faces, AScoreIsRoundedBeforeItMeetsTheThresholds) {
  struct Case { double score; Face face; };
  const Case cases[] = {
      {100, Face::great},   {86, Face::great},     {85.5, Face::great},  {85.49, Face::good},
      {70, Face::good},     {69.5, Face::good},    {69.4, Face::soso},   {60, Face::soso},
      {59.5, Face::soso},   {59.4, Face::slipping}, {40, Face::slipping}, {39.5, Face::slipping},
      {39.49, Face::off},   {0, Face::off},
  };
  for (const Case& c : cases) EXPECT_EQ(faceFor(c.score), c.face) << c.score;
}

// A missing score and a NaN are handled alike: both must give none, the face with level 0 and
// empty text.
TEST(Faces, NoScoreHasNoFace) {
  EXPECT_EQ(faceFor(std::nullopt), Face::none);
  EXPECT_EQ(faceFor(std::nan("")), Face::none);
}

TEST(Faces, EachFaceHasItsNameWordMeaningAndLevel) {
  struct Case { Face face; const char* name; const char* word; const char* meaning; int level; };
  const Case cases[] = {
      {Face::great, "great", "Great", "On course", 5},
      {Face::good, "good", "Good", "Close", 4},
      {Face::soso, "soso", "So-so", "Drifting", 3},
      {Face::slipping, "slipping", "Slipping", "Needs a change", 2},
      {Face::off, "off", "Off course", "Time to adjust the route", 1},
      {Face::none, "none", "", "", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(faceName(c.face), c.name);
    EXPECT_EQ(faceWord(c.face), c.word);
    EXPECT_EQ(faceMeaning(c.face), c.meaning);
    EXPECT_EQ(faceLevel(c.face), c.level);
  }
}

// faceValue gives 20 times the level, so level 3 gives 60. Reading that value back through faceFor
// must land in the same face: 20 is off, 40 slipping, 60 so-so, 80 good and 100 great.
TEST(Faces, AFeelingIsCheckedInAsTwentyPointsALevel) {
  const Face faces[] = {Face::off, Face::slipping, Face::soso, Face::good, Face::great};
  for (int level = 1; level <= 5; ++level) {
    EXPECT_EQ(faceValue(level), level * 20);
    // Read as a score, a feeling shows the face it was given.
    EXPECT_EQ(faceFor(faceValue(level)), faces[level - 1]) << level;
  }
}

}  // namespace
}  // namespace lumaro
