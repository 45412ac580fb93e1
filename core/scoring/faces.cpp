/*
 * Maps a score to one of five faces, or none, by rounding it half up and comparing it to fixed
 * lower edges. It also gives each face a name, a display word, a meaning and a level from 5 down
 * to 0. faceValue turns a level back into a score of level times 20. Feeding that score back
 * through faceFor gives the same face for all five levels: 80 reads as good and 20 as off.
 */
#include "scoring/faces.h"

#include <cmath>

#include "scoring/rounding.h"

namespace lumaro {

Face faceFor(std::optional<double> score) {
  if (!score || std::isnan(*score)) return Face::none;
  // 85.5 rounds to 86 and reads as great; 85.4 rounds to 85 and reads as good.
  const double rounded = roundHalfUp(*score);
  if (rounded >= 86) return Face::great;
  if (rounded >= kGoodScore) return Face::good;
  if (rounded >= 60) return Face::soso;
  if (rounded >= 40) return Face::slipping;
  return Face::off;
}

std::string_view faceName(Face face) {
  switch (face) {
    case Face::great: return "great";
    case Face::good: return "good";
    case Face::soso: return "soso";
    case Face::slipping: return "slipping";
    case Face::off: return "off";
    // The break, and any value outside the enum, falls through to "none".
    case Face::none: break;
  }
  return "none";
}

std::string_view faceWord(Face face) {
  switch (face) {
    case Face::great: return "Great";
    case Face::good: return "Good";
    case Face::soso: return "So-so";
    case Face::slipping: return "Slipping";
    case Face::off: return "Off course";
    case Face::none: break;
  }
  return "";
}

std::string_view faceMeaning(Face face) {
  switch (face) {
    case Face::great: return "On course";
    case Face::good: return "Close";
    case Face::soso: return "Drifting";
    case Face::slipping: return "Needs a change";
    case Face::off: return "Time to adjust the route";
    case Face::none: break;
  }
  return "";
}

int faceLevel(Face face) {
  switch (face) {
    case Face::great: return 5;
    case Face::good: return 4;
    case Face::soso: return 3;
    case Face::slipping: return 2;
    case Face::off: return 1;
    case Face::none: break;
  }
  return 0;
}

// Level 3 gives 60, the lowest score that reads as so-so; level 0 gives 0, which faceFor reads as
// off rather than none.
double faceValue(int level) { return level * 20.0; }

}  // namespace lumaro
