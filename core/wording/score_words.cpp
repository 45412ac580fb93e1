/*
 * Turns an optional score into the words shown with it: its rounded percent, its face word and a
 * two-sentence reading made of the face's meaning and its advice. The ScoreView overloads check
 * for a missing score first, then for a provisional one, and only then fall back to the plain
 * score versions.
 */
#include "wording/score_words.h"

#include "scoring/rounding.h"

namespace lumaro {

std::string scoreText(std::optional<double> score) {
  if (!score) return "No score yet";
  // Rounds half up before the cast, so 72.5 shows as "73%".
  return std::to_string(static_cast<long long>(roundHalfUp(*score))) + "%";
}

std::string_view faceAdvice(Face face) {
  switch (face) {
    case Face::great: return "Keep doing what works.";
    case Face::good: return "A small push gets you on course.";
    case Face::soso: return "A little attention brings it back.";
    case Face::slipping: return "Pick one thing to adjust.";
    case Face::off: return "A small change is a fine place to start.";
    case Face::none: break;
  }
  // Face::none, and any value outside the listed faces, gives an empty advice.
  return "";
}

std::string_view faceWordFor(std::optional<double> score) {
  const Face face = faceFor(score);
  return face == Face::none ? "No check-in yet" : faceWord(face);
}

std::string_view faceWord(const ScoreView& view) {
  if (!view.score) return "No check-in yet";
  // A missing score is checked before provisional, so an empty view never reads "So far this
  // week".
  if (view.provisional) return "So far this week";
  return faceWordFor(view.score);
}

std::string scoreSentence(std::optional<double> score) {
  const Face face = faceFor(score);
  if (face == Face::none) return "Check in to see your first score.";
  return std::string(faceMeaning(face)) + ". " + std::string(faceAdvice(face));
}

std::string viewSentence(const ScoreView& view) {
  // A provisional view only gets this sentence when it has a score; otherwise scoreSentence's
  // "Check in" text applies.
  if (view.score && view.provisional)
    return "The first week is still in progress. A face appears once the week is complete.";
  return scoreSentence(view.score);
}

}  // namespace lumaro
