// The five faces a score reads as, and `none` for no score.
#pragma once

#include <optional>
#include <string_view>

namespace lumaro {

enum class Face { great, good, soso, slipping, off, none };

// Rounded first (halves up), then 86, 70, 60 and 40 are the lower edges of
// great, good, so-so and slipping. No score (or not a number) is `none`.
Face faceFor(std::optional<double> score);

// The face's name as the plan and the page spell it: "great" ... "none".
std::string_view faceName(Face face);

// "Great", "Good", "So-so", "Slipping", "Off course"; empty for `none`, whose
// words depend on where it is shown.
std::string_view faceWord(Face face);

// "On course", "Close", "Drifting", "Needs a change", "Time to adjust the
// route"; empty for `none`.
std::string_view faceMeaning(Face face);

// 5 for great down to 1 for off course; 0 for `none`.
int faceLevel(Face face);

// The value a feeling of that level is checked in as.
double faceValue(int level);

// The line of "Good" and better: good-week streaks and pace use it.
inline constexpr double kGoodScore = 70;

}  // namespace lumaro
