/*
 * Assembles a Reading from one score view through the shared score-wording helpers.
 */
#include "views/reading.h"

#include "wording/score_words.h"

namespace lumaro {

Reading readingOf(const ScoreView& view) {
  return Reading{view, faceFor(view.score), std::string(faceWord(view)), scoreText(view.score), viewSentence(view)};
}

}  // namespace lumaro
