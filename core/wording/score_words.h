// How a score is said: its percent, its face word and its sentence.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "scoring/faces.h"
#include "scoring/views.h"

namespace lumaro {

// "No score yet" for no score, otherwise the rounded score and a percent sign.
std::string scoreText(std::optional<double> score);

// The second sentence of a score's reading, from "Keep doing what works." for
// great down; empty for `none`.
std::string_view faceAdvice(Face face);

// The face word of the score; "No check-in yet" for no score.
std::string_view faceWordFor(std::optional<double> score);

// As faceWordFor, but "So far this week" while the score is provisional.
std::string_view faceWord(const ScoreView& view);

// The face's meaning and its advice (Close. A small push gets you on course.),
// or "Check in to see your first score." for no score.
std::string scoreSentence(std::optional<double> score);

// As scoreSentence, but says the first week is still in progress while the
// score is provisional.
std::string viewSentence(const ScoreView& view);

}  // namespace lumaro
