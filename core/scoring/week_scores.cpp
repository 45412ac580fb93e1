/*
 * Combines week scores upward. A goal averages its measures' week results, a scorecard weights its
 * ranked goals by position and adds goals shared into it at weight 1, and the plan averages its
 * scorecards. At every level WeightedSum drops unscored parts, so nothing scored gives none rather
 * than 0. The same `through` day is passed down to every measure.
 */
#include "scoring/week_scores.h"

#include <algorithm>

#include "scoring/plan_view.h"
#include "scoring/week_result.h"

namespace lumaro {
namespace {

bool listsScorecard(const Goal& goal, ScorecardId scorecard) {
  return std::find(goal.alsoIn.begin(), goal.alsoIn.end(), scorecard) != goal.alsoIn.end();
}

// An unscored part adds neither to the sum nor to the weight, so it cannot pull the mean toward 0.
struct WeightedSum {
  double sum = 0;
  double weight = 0;

  void add(std::optional<double> score, double w) {
    if (!score) return;
    sum += *score * w;
    weight += w;
  }
  std::optional<double> mean() const {
    if (weight == 0) return std::nullopt;
    return sum / weight;
  }
};

}  // namespace

std::optional<double> goalWeekScore(const ScoreIndex& index, const Goal& goal, const WeekKey& week,
                                    const std::optional<DateKey>& through) {
  // The goal's end date is passed down so a done-or-not measure never done can score 0 once the
  // goal has run out.
  const WeekOptions options{through, goal.endDate};
  WeightedSum total;
  for (const Measure* measure : measuresOf(index, goal.id))
    total.add(weekResult(*measure, index, week, options).score, 1);
  return total.mean();
}

std::vector<const Goal*> scorecardGoals(std::span<const Goal> goals, ScorecardId scorecard) {
  std::vector<const Goal*> ranked;
  for (const Goal& goal : goals)
    if (goal.state == GoalState::active && goal.scorecardId == scorecard) ranked.push_back(&goal);
  // stable_sort keeps plan order for goals equal in both rank and creation time.
  std::stable_sort(ranked.begin(), ranked.end(), [](const Goal* a, const Goal* b) {
    if (a->rank != b->rank) return a->rank < b->rank;
    return a->createdAt < b->createdAt;
  });
  return ranked;
}

std::vector<const Goal*> alsoInGoals(std::span<const Goal> goals, ScorecardId scorecard) {
  std::vector<const Goal*> shown;
  // A goal's own scorecard already counts it by rank, even if `alsoIn` names it too.
  for (const Goal& goal : goals)
    if (goal.state == GoalState::active && goal.scorecardId != scorecard &&
        listsScorecard(goal, scorecard))
      shown.push_back(&goal);
  return shown;
}

std::optional<double> scorecardWeekScore(const ScoreIndex& index, ScorecardId scorecard,
                                         const WeekKey& week,
                                         const std::optional<DateKey>& through) {
  const std::span<const Goal> goals = goalsOf(index);
  const std::vector<const Goal*> ranked = scorecardGoals(goals, scorecard);
  WeightedSum total;
  // Weights go by position among all ranked goals, even unscored ones. With three goals scoring
  // 90, 60 and none, the weights are 3, 2 and 1, and the mean is (270 + 120) / 5 = 78.
  for (std::size_t i = 0; i < ranked.size(); ++i)
    total.add(goalWeekScore(index, *ranked[i], week, through),
              static_cast<double>(ranked.size() - i));
  for (const Goal* goal : alsoInGoals(goals, scorecard))
    total.add(goalWeekScore(index, *goal, week, through), 1);
  return total.mean();
}

std::optional<double> planWeekScore(const ScoreIndex& index, const WeekKey& week,
                                    const std::optional<DateKey>& through) {
  std::vector<std::optional<double>> scores;
  // planViewOf uses the same planScoreOf, so it agrees with this function when given scorecards in
  // this order.
  for (ScorecardId scorecard : kScorecardIds) scores.push_back(scorecardWeekScore(index, scorecard, week, through));
  return planScoreOf(scores);
}

std::optional<double> planScoreOf(const std::vector<std::optional<double>>& scorecardScores) {
  WeightedSum total;
  for (const std::optional<double>& score : scorecardScores) total.add(score, 1);
  return total.mean();
}

}  // namespace lumaro
