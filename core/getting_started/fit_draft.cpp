/*
 * Fits a draft read from a goal sentence to the scorecard being set up, and wraps it as an own
 * pick. fitDraftToScorecard rejects a draft that has no measures, an incomplete first target or a
 * blank name, then normalises a copy. pickFromLine reads the line with readGoalSentence, fits the
 * result, and on failure gives kLineFailed instead of a pick.
 */
#include "getting_started/fit_draft.h"

#include <algorithm>
#include <cmath>

#include "content/scorecards.h"
#include "drafting/sentence_reader.h"
#include "plan/js_text.h"
#include "scoring/measure_score.h"

namespace lumaro {

std::optional<GoalDraft> fitDraftToScorecard(const GoalDraft& draft, ScorecardId scorecard) {
  if (draft.measures.empty() || !targetComplete(draft.measures.front())) return std::nullopt;
  const std::string_view name = trimText(draft.name);
  if (name.empty()) return std::nullopt;
  GoalDraft fitted = draft;
  fitted.name = std::string(name);
  fitted.scorecardId = scorecard;
  // A goal cannot be both at home in a scorecard and also in it: alsoIn {healthy, money} fitted to
  // healthy leaves {money}.
  std::erase(fitted.alsoIn, scorecard);
  const std::vector<std::string>& areas = builtInScorecard(scorecard).areas;
  if (std::find(areas.begin(), areas.end(), fitted.area) == areas.end())
    fitted.area = areas.empty() ? std::string() : areas.front();
  // NaN, infinity, 0 and negative lengths all fall back to 12 weeks.
  if (!(std::isfinite(fitted.weeks) && fitted.weeks > 0)) fitted.weeks = 12;
  // Only later measures can drop out here; the first already passed the check at the top.
  std::erase_if(fitted.measures, [](const Measure& measure) { return !targetComplete(measure); });
  return fitted;
}

LinePick pickFromLine(const OwnLine& line, ScorecardId scorecard, const DateKey& today, int seq) {
  std::optional<GoalDraft> draft = fitDraftToScorecard(readGoalSentence(line.text, scorecard, today), scorecard);
  if (!draft) return {std::nullopt, std::string(kLineFailed)};
  GoalPick pick;
  pick.key = ownPickKey(line.id);
  pick.draft = std::move(*draft);
  pick.source = PickSource::own;
  // The turned text is stored so countsAsKept can later tell whether the line was edited.
  pick.line = line.text;
  pick.seq = seq;
  return {std::move(pick), {}};
}

}  // namespace lumaro
