// A score as every page shows it: the view, its face, its word, its percent
// and its sentence. One record and one JSON form for all of them, so the
// same score reads the same on Home, the plans page, a goal and a measure.
#pragma once

#include <string>

#include "scoring/faces.h"
#include "scoring/views.h"

namespace lumaro {

struct Reading {
  ScoreView view;
  Face face = Face::none;
  std::string word;       // the face word, "So far this week" or "No check-in yet"
  std::string scoreText;  // "73%" or "No score yet"
  std::string sentence;   // its meaning and advice
};

Reading readingOf(const ScoreView& view);

}  // namespace lumaro
