/*
 * Builds everything one goal's page shows. buildGoal finds the goal by id and returns a view with
 * only the id filled when there is no such goal. Otherwise it works out the score, pace and
 * good-week streak once and hands them to the pace card and route helpers. It then fills the
 * goal's place in its scorecard, the state notice, which measure to check in, the settings and the
 * move-date choices, and takes the remaining sections from the goal_parts helpers. The other
 * helpers here depend on buildGoal having set view.ended, view.where and view.lowerTargetMeasureId
 * first.
 */
#include "views/goal.h"

#include <algorithm>

#include "content/measure_kinds.h"
#include "content/scorecards.h"
#include "plan/names.h"
#include "scoring/calendar.h"
#include "scoring/faces.h"
#include "scoring/rounding.h"
#include "scoring/streaks.h"
#include "scoring/week_scores.h"
#include "store/goals.h"
#include "views/goal_parts.h"
#include "wording/dates.h"
#include "wording/due.h"
#include "wording/pace.h"
#include "wording/score_words.h"

namespace lumaro {
namespace {

// Returns the trimmed text, or nothing when only whitespace is left, so a blank want or why leaves
// its field out.
std::optional<std::string> unlessBlank(const std::string& text) {
  std::string trimmed = trimmedOf(text);
  if (trimmed.empty()) return std::nullopt;
  return trimmed;
}

// The rank is found by address inside scorecardGoals' list, so goal must be an element of goals
// itself, as buildGoal's span over plan.goals ensures. It is shown only for an active goal found
// there: third of five gives "3 of 5". alsoIn never repeats the home scorecard.
void fillWhere(GoalView& view, const Plan& plan, const Goal& goal, std::span<const Goal> goals) {
  view.where.scorecardId = goal.scorecardId;
  view.where.scorecardName = scorecardOf(plan, goal.scorecardId).name;
  view.where.area = trimmedOf(goal.area);
  if (goal.state == GoalState::active) {
    const std::vector<const Goal*> ranked = scorecardGoals(goals, goal.scorecardId);
    const auto at = std::find(ranked.begin(), ranked.end(), &goal);
    if (at != ranked.end())
      view.where.rank = std::to_string(at - ranked.begin() + 1) + " of " + std::to_string(ranked.size());
  }
  for (ScorecardId id : goal.alsoIn)
    if (id != goal.scorecardId) view.where.alsoIn.push_back({id, "Also in " + scorecardOf(plan, id).name});
}

// Six other goals of the scorecard are active: the page refuses to make this
// one active (the store itself takes any number).
bool activeFull(const Goal& goal, std::span<const Goal> goals) {
  // The goal itself is skipped by address whatever its state, so an active goal with five active
  // siblings is not full.
  const auto others = std::count_if(goals.begin(), goals.end(), [&](const Goal& g) {
    return &g != &goal && g.scorecardId == goal.scorecardId && g.state == GoalState::active;
  });
  return others >= kActiveGoalsPerScorecard;
}

// Active goals get no notice. The refused sentence begins with a space so it can follow the desk
// or phone text directly.
std::optional<GoalNotice> noticeOf(const Goal& goal, const std::string& scorecardName) {
  if (goal.state == GoalState::active) return std::nullopt;
  GoalNotice notice;
  if (goal.state == GoalState::later) {
    notice.desk = "This goal is in Later. It is saved, and it does not count in your score until you make it active.";
    notice.phone = "This goal is in Later. It does not count in your score until you make it active.";
  } else {
    notice.desk = notice.phone = "This goal is done. It no longer counts in your score.";
  }
  notice.refused = " Six goals are already active in " + scorecardName + ". Move one to Later first.";
  return notice;
}

// The checks run in order: done, then Later, then a first provisional week with no pace, then
// ahead or behind. A behind pace with no days gets the fixed two-week line instead of the pace
// text.
std::string headlineOf(const Goal& goal, const Pace& pace, const ScoreView& view) {
  if (goal.state == GoalState::done) return "This goal is done";
  if (goal.state == GoalState::later) return "This goal is waiting in Later";
  if (pace.status == PaceStatus::none && view.provisional) return "Your first week is under way";
  const std::string text = paceText(pace);
  if (pace.status == PaceStatus::ahead) return "You are " + lowerFirst(text);
  if (pace.status == PaceStatus::behind)
    return pace.days ? "You are " + lowerFirst(text) : std::string("The last two weeks came in under 70%");
  return text;
}

std::optional<std::string> detailOf(const Goal& goal, const Pace& pace, const ScoreView& view, int streak) {
  if (goal.state == GoalState::done) return "This goal is marked as done.";
  if (pace.status == PaceStatus::none) {
    // With no pace, any scored week in the series means a check-in was missed, and none at all
    // means the first full week is still to come.
    const bool anyScore = std::any_of(view.series.begin(), view.series.end(), [](auto s) { return s.has_value(); });
    return anyScore ? "Last week has no check-in, so there is no pace to show. A check-in this week picks it up again."
                    : "Your first full week of check-ins sets the pace.";
  }
  if (pace.status == PaceStatus::done) return "You reached your target. The rest is keeping it there.";
  // progress and elapsed are fractions and are multiplied by 100 before scoreText words them.
  if (pace.progress && pace.days)
    return scoreText(*pace.progress * 100) + " of the way there, with " + scoreText(pace.elapsed * 100) +
           " of the time gone.";
  if (pace.status == PaceStatus::behind) return "One small change now can bring it back.";
  // An on-pace goal mentions its streak only from two good weeks up; anything else left over gets
  // no detail.
  if (pace.status == PaceStatus::onPace && streak >= 2)
    return "Good or better for " + std::to_string(streak) + " weeks in a row.";
  return std::nullopt;
}

// Fills the pace card from the score and pace that buildGoal works out once.
void fillPace(GoalView& view, const Goal& goal, const Pace& pace, const ScoreView& score, int streak) {
  GoalPaceCard& card = view.pace;
  card.reading = readingOf(score);
  card.headline = headlineOf(goal, pace, score);
  card.showStatus = score.score.has_value() || pace.status != PaceStatus::none;
  // soFar is set only while the week is provisional; a finished week with a delta gets a change
  // instead.
  if (score.provisional) card.soFar = scoreText(score.score) + " so far this week";
  if (!score.provisional && score.delta) {
    // The delta counts as level when it rounds half up to 0: 0.49 is level, 0.5 is not.
    const bool level = roundHalfUp(*score.delta) == 0;
    card.change = GoalChange{level, level ? "Level with the week before" : " from the week before"};
  }
  card.detail = detailOf(goal, pace, score, streak);
  card.daysLeft = pace.daysLeft;
  card.totalDays = pace.totalDays;
  // This reads view.ended, which buildGoal sets before calling.
  card.ends = (view.ended ? "Ended " : "Ends ") + shortDate(goal.endDate);
  card.want = unlessBlank(goal.want);
  card.why = unlessBlank(goal.why);
  card.checkIn = std::string(rhythmLabel(goal.rhythm)) + ". " + daysLeftText(pace.daysLeft, view.ended) + ".";
}

// True when a waiting course-correction proposal names this goal.
bool courseCorrectionWaits(const Plan& plan, const Goal& goal) {
  return std::any_of(plan.proposals.begin(), plan.proposals.end(), [&](const Proposal& p) {
    return p.kind == ProposalKind::courseCorrection && p.state == ProposalState::waiting && p.goalId == goal.id;
  });
}

// The first measure with the role "do", else the first measure.
const Measure* doMeasure(std::span<const Measure* const> measures) {
  for (const Measure* m : measures)
    if (m->role == MeasureRole::doing) return m;
  return measures.empty() ? nullptr : measures.front();
}

void fillRoute(GoalView& view, const Plan& plan, const ScoreIndex& index, const Goal& goal, const Pace& pace,
               const ScoreView& score, const DateKey& today) {
  const bool active = goal.state == GoalState::active;
  // Evaluation begins once an active goal is past its end. While it applies, the route is never
  // adjusted.
  view.timeToEvaluate = active && today > goal.endDate;
  // A provisional week gives Face::none, so only a finished week's face can call for an
  // adjustment.
  const Face completed = score.score && !score.provisional ? faceFor(score.score) : Face::none;
  view.adjustRoute = active && !view.timeToEvaluate &&
                     (completed == Face::off || completed == Face::slipping || pace.status == PaceStatus::behind ||
                      courseCorrectionWaits(plan, goal));
  // Picks the first doing measure whose kind is not doneOrNot as the one whose target can be
  // lowered. It must be found before goalAdjust, which receives it.
  for (const Measure* m : measuresOf(index, goal.id))
    if (m->role == MeasureRole::doing && m->kind != MeasureKind::doneOrNot) {
      view.lowerTargetMeasureId = m->id;
      break;
    }
  if (view.timeToEvaluate) view.evaluate = goalEvaluate(index, goal);
  if (view.adjustRoute) view.adjust = goalAdjust(plan, index, goal, today, view.lowerTargetMeasureId);
}

// Prefers the first measure with a check-in due today, then the doing measure. With no measures,
// no id is set.
void fillCheckIn(GoalView& view, const ScoreIndex& index, const Goal& goal, const DateKey& today) {
  const std::span<const Measure* const> measures = measuresOf(index, goal.id);
  for (const Measure* m : measures)
    if (checkInDue(index, *m, goal, today)) {
      view.checkInMeasureId = m->id;
      return;
    }
  if (const Measure* m = doMeasure(measures)) view.checkInMeasureId = m->id;
}

void fillSettings(GoalView& view, const Plan& plan, const Goal& goal, const DateKey& today) {
  GoalSettingsFacts& s = view.settings;
  const Scorecard home = scorecardOf(plan, goal.scorecardId);
  s.subtitle = home.name + ". Started " + shortDate(goal.startDate) + ".";
  s.areas = home.areas;
  // The goal's own area is added when the home scorecard's areas lack it, so the current choice is
  // always offered.
  if (!goal.area.empty() && std::find(s.areas.begin(), s.areas.end(), goal.area) == s.areas.end())
    s.areas.push_back(goal.area);
  s.homeName = home.name;
  s.homeChip = home.name + ", its home";
  // others lists every scorecard except the home one, in kScorecardIds order.
  for (ScorecardId id : kScorecardIds)
    if (id != goal.scorecardId) s.others.push_back({id, scorecardOf(plan, id).name});
  s.alsoHint = home.name +
               " is its home: the area and the rank live there. In another scorecard it counts a little, at the "
               "lowest rank.";
  s.stands = goal.state == GoalState::active  ? "Active. It counts in my score."
             : goal.state == GoalState::later ? "In Later. It is saved, and it does not count in my score."
                                              : "Done. It no longer counts in my score.";
  s.refused = "Six goals are already active in " + home.name + ". Move one to Later first, then make this one active.";

  GoalMoveDate& move = view.moveDate;
  move.subtitle = goal.name + " ends " + shortDate(goal.endDate) + " now.";
  // Moves count from the later of the end date and today, so a goal already past its end gets
  // choices starting from today, not from the past.
  const DateKey base = goal.endDate > today ? goal.endDate : today;
  // Near the calendar's last day (9999-12-31) only the days it has are offered.
  const DateKey later = addDays(base, 28);
  // The move starts four weeks after base, or at base itself when that date would fall off the
  // calendar; each 2, 4 or 8 week choice is offered only if its date exists.
  move.start = isDateKey(later) ? later : base;
  for (int weeks : {2, 4, 8}) {
    const DateKey date = addDays(base, 7 * weeks);
    if (isDateKey(date)) move.choices.push_back({weeks, std::to_string(weeks) + " weeks later", date});
  }
}

}  // namespace

GoalView buildGoal(const Plan& plan, const ScoreIndex& index, const DateKey& today, const GoalArgs& args) {
  GoalView view;
  view.goalId = args.goalId;
  const auto found = std::find_if(plan.goals.begin(), plan.goals.end(), [&](const Goal& g) { return g.id == args.goalId; });
  // An unknown id leaves found false and every other field at its default.
  if (found == plan.goals.end()) return view;
  const Goal& goal = *found;
  // A span over plan.goals keeps the addresses that activeFull and fillWhere compare against.
  const std::span<const Goal> goals(plan.goals);

  view.found = true;
  view.name = goal.name;
  view.state = goal.state;
  // ended holds for any state once today is past the end date, while timeToEvaluate also needs the
  // goal to be active.
  view.ended = today > goal.endDate;
  view.activeFull = activeFull(goal, goals);
  fillWhere(view, plan, goal, goals);
  view.notice = noticeOf(goal, view.where.scorecardName);

  const ScoreView score = goalView(index, goal, today);
  const Pace pace = goalPace(index, goal, today);
  const int streak = goodWeekStreak(index, goal, today);
  fillPace(view, goal, pace, score, streak);
  fillRoute(view, plan, index, goal, pace, score, today);
  fillCheckIn(view, index, goal, today);

  const std::span<const Measure* const> measures = measuresOf(index, goal.id);
  view.hasMeasures = !measures.empty();
  view.progress = goalProgress(index, goal, today);
  view.ways = goalWays(index, goal, today);
  // The calendar is built only when the goal has at least one measure.
  if (const Measure* m = doMeasure(measures)) view.calendar = goalCalendar(index, goal, *m, today);
  view.actions = goalActions(plan, goal, today);
  view.actionIdeas = actionIdeas(plan, goal);
  view.connections = goalConnections(plan, goal);
  view.journal = goalJournal(plan, goal, today);
  view.why = goalWhy(index, goal, today);
  fillSettings(view, plan, goal, today);
  return view;
}

}  // namespace lumaro
