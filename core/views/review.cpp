/*
 * Builds the weekly review view from the plan and its score index, looking at the last completed
 * week against the week before it. buildReview sets the week range and labels, reads the plan,
 * scorecard and goal standings, and turns the goal rows into lifted, slipped and quiet lists. It
 * then writes the summary sentence, gathers the waiting proposal cards and picks next week's
 * steps. Next week's steps come from a waiting vital few proposal when its first option is a
 * batch, and from the engine's picks otherwise. Every part is rebuilt on each call; nothing is
 * kept between calls.
 */
#include "views/review.h"

#include <algorithm>
#include <cmath>

#include "coaching/proposal_engine.h"
#include "content/scorecards.h"
#include "plan/canonical_json.h"
#include "plan/js_lower_case.h"
#include "plan/json_object.h"
#include "scoring/calendar.h"
#include "scoring/trends.h"
#include "store/list_edits.h"
#include "store/store_text.h"
#include "views/approvals.h"
#include "views/goal_order.h"
#include "views/goal_parts.h"
#include "wording/dates.h"
#include "wording/pace.h"
#include "wording/score_words.h"

namespace lumaro {
namespace {

using rapidjson::Value;

// Uses the magnitude because callers supply the direction word themselves: -7 gives "7 points" and
// 1 gives "1 point".
std::string pointsWords(int n) {
  const int size = std::abs(n);
  return std::to_string(size) + (size == 1 ? " point" : " points");
}

std::string wordOf(std::optional<double> score) { return std::string(faceWord(faceFor(score))); }

std::string summaryWords(const Standing& overall, const std::vector<ReviewScorecard>& scorecards,
                         const std::vector<ReviewGoalRow>& lifted) {
  // The overall sentence comes first, then one sentence for each scorecard that has an active goal
  // or a score; cards with neither are left out.
  std::string text = overall.score ? "Overall, you " + standingSentence(overall) + "."
                                   : "No check-in was logged last week.";
  for (const ReviewScorecard& card : scorecards)
    if (card.rankedGoals > 0 || card.standing.score)
      text += " " + card.name + " " + standingSentence(card.standing) + ".";
  // lifted is sorted biggest change first, so front() is the top lift, and liftedOf only keeps
  // rows with a change, so dereferencing it is sound.
  if (!lifted.empty()) {
    const ReviewGoalRow& top = lifted.front();
    text += " Your biggest lift was " + top.name + ", up " + pointsWords(*top.standing.change) + " to " +
            wordOf(top.standing.score) + ".";
  }
  return text;
}

ReviewGoalRow goalRow(const Plan& plan, const ScoreIndex& index, const DateKey& today, const Goal& goal) {
  ReviewGoalRow row;
  row.goalId = goal.id;
  row.name = trimmedOf(goal.name);
  row.scorecardId = goal.scorecardId;
  row.scorecardName = scorecardOf(plan, goal.scorecardId).name;
  row.standing = standingOf(goalView(index, goal, today));
  row.face = faceFor(row.standing.score);
  row.faceWord = std::string(faceWordFor(row.standing.score));
  // scoreText stays empty when there is no score, and the JSON writer then leaves it out.
  if (row.standing.score) row.scoreText = scoreText(row.standing.score);
  const Pace pace = goalPace(index, goal, today);
  row.paceText = paceText(pace);
  row.behind = pace.status == PaceStatus::behind;
  const std::string why = trimmedOf(goal.why);
  // A why that is blank after trimming is left unset, not stored as an empty string.
  if (!why.empty()) row.why = why;
  row.openSpoken = "Open " + row.name;
  return row;
}

std::vector<ReviewGoalRow> liftedOf(const std::vector<ReviewGoalRow>& rows) {
  std::vector<ReviewGoalRow> lifted;
  for (const ReviewGoalRow& row : rows)
    if (row.standing.change && *row.standing.change >= 5) lifted.push_back(row);
  // stable_sort keeps goal order among equal changes, so two goals both up 6 stay in plan order.
  std::stable_sort(lifted.begin(), lifted.end(), [](const ReviewGoalRow& a, const ReviewGoalRow& b) {
    return *a.standing.change > *b.standing.change;
  });
  return lifted;
}

std::vector<ReviewGoalRow> slippedOf(const std::vector<ReviewGoalRow>& rows) {
  std::vector<ReviewGoalRow> slipped;
  for (const ReviewGoalRow& row : rows)
    if ((row.standing.change && *row.standing.change <= -5) || row.behind) slipped.push_back(row);
  std::stable_sort(slipped.begin(), slipped.end(), [](const ReviewGoalRow& a, const ReviewGoalRow& b) {
    // No score sorts as 101, after every score; ties by change, the biggest fall first.
    const double as = a.standing.score.value_or(101), bs = b.standing.score.value_or(101);
    if (as != bs) return as < bs;
    // A missing change counts as 0, and lower sorts first: at equal score 40, a change of -8 comes
    // before -5.
    const int ac = a.standing.change.value_or(0), bc = b.standing.change.value_or(0);
    return ac < bc;
  });
  return slipped;
}

// rows must match goals index for index, as buildReview makes them from the same list in the same
// order.
std::vector<QuietRow> quietOf(const ScoreIndex& index, const std::vector<const Goal*>& goals,
                              const std::vector<ReviewGoalRow>& rows, const WeekKey& week) {
  const DateKey sunday = weekEndOf(week);
  std::vector<QuietRow> quiet;
  for (std::size_t i = 0; i < goals.size(); ++i) {
    const Goal& goal = *goals[i];
    // Only goals with no score that had started by the end of the week looked at are quiet. A goal
    // whose measures are all done-or-not gives no row, since no measure qualifies.
    if (rows[i].standing.score || goal.startDate > sunday) continue;
    for (const Measure* m : measuresOf(index, goal.id))
      if (m->kind != MeasureKind::doneOrNot) {
        quiet.push_back({goal.id, rows[i].name, rows[i].scorecardName, m->id, "Check in on " + rows[i].name});
        // Only the first qualifying measure is used, so each goal gives at most one quiet row.
        break;
      }
  }
  return quiet;
}

const Proposal* vitalProposal(const Plan& plan, const WeekKey& thisWeek) {
  // A waiting vital few proposal wins. Failing that, any proposal keyed for this week is taken
  // whatever its kind or state, so an answered one still supplies the steps.
  for (const Proposal& p : plan.proposals)
    if (p.kind == ProposalKind::vitalFew && p.state == ProposalState::waiting) return &p;
  const std::string key = "vital:" + thisWeek;
  for (const Proposal& p : plan.proposals)
    if (p.key == key) return &p;
  // The pointer aims into plan.proposals and is only good while that vector is unchanged.
  return nullptr;
}

bool heldAsMeDo(const Plan& plan, const std::string& item) {
  // Matching ignores surrounding space and case, and only unfinished Me Dos count, so a finished
  // Me Do with the same words does not mark the step as held.
  const std::string wanted = jsLowerCase(trimmedText(item));
  return std::any_of(plan.meDos.begin(), plan.meDos.end(),
                     [&](const MeDo& d) { return !d.done && jsLowerCase(trimmedText(d.item)) == wanted; });
}

ReviewStep stepOf(const Plan& plan, const ScoreIndex& index, const DateKey& today, const Value& change) {
  ReviewStep step;
  // Each field is read only when present and a string; otherwise the step keeps its default, such
  // as an empty item.
  if (const Value* item = field(change, "item"); item && item->IsString()) step.item = std::string(textOf(*item));
  if (const Value* goalId = field(change, "goalId"); goalId && goalId->IsString())
    if (const Goal* goal = findById(plan.goals, textOf(*goalId))) {
      step.goalLine = "For " + trimmedOf(goal->name);
      step.face = faceFor(completedScore(index, *goal, today));
    }
  if (const Value* why = field(change, "motivation"); why && why->IsString() && !trimmedOf(textOf(*why)).empty())
    step.motivation = trimmedOf(textOf(*why));
  step.inMeDos = heldAsMeDo(plan, step.item);
  // The change is stored as canonical JSON so the JSON writer can insert it raw.
  step.change = canonicalJson(change);
  return step;
}

ReviewNextWeek nextWeek(const Plan& plan, const ScoreIndex& index, const DateKey& today, const WeekKey& thisWeek) {
  ReviewNextWeek next;
  const Proposal* proposal = vitalProposal(plan, thisWeek);
  bool fromProposal = false;
  if (proposal) {
    next.proposalId = proposal->id;
    if (!proposal->options.empty()) {
      rapidjson::Document doc;
      const std::string& text = proposal->options.front().change;
      doc.Parse<rapidjson::kParseFullPrecisionFlag>(text.c_str(), text.size());
      // Once the first option parses as a batch object, the proposal decides the steps even when
      // it holds no addMeDo changes. In that case the list stays empty and reviewPicks is not
      // used.
      if (!doc.HasParseError() && doc.IsObject() && changeTypeOf(doc) == "batch") {
        fromProposal = true;
        if (const Value* changes = field(doc, "changes"); changes && changes->IsArray())
          for (const Value& inner : changes->GetArray())
            if (changeTypeOf(inner) == "addMeDo") next.steps.push_back(stepOf(plan, index, today, inner));
      }
    }
  }
  // proposalId is still set when a proposal was found but its option could not be used, so the
  // steps can come from picks while the id names the proposal.
  if (!fromProposal) next.steps = reviewPicks(plan, index, today);
  for (const ReviewStep& step : next.steps)
    if (!step.inMeDos) ++next.fresh;
  // addLabels is indexed by the number of ticked steps, with 0 giving the plain label. With fresh
  // = 2 it holds "Add Me Dos", "Add 1 Me Do" and "Add 2 Me Dos".
  next.addLabels.push_back("Add Me Dos");
  for (int n = 1; n <= next.fresh; ++n)
    next.addLabels.push_back("Add " + std::to_string(n) + (n == 1 ? " Me Do" : " Me Dos"));
  return next;
}

}  // namespace

Standing standingOf(const ScoreView& view) {
  Standing standing;
  standing.series = view.series;
  // A provisional view keeps only its series, so score, previous and change all stay empty and the
  // sentences read "had no check-in".
  if (view.provisional) return standing;
  standing.score = view.score;
  standing.previous = view.previous;
  // change exists only when both weeks have a score; pointsApart turns the two scores into whole
  // points.
  if (view.score && view.previous) standing.change = pointsApart(*view.score, *view.previous);
  return standing;
}

std::string standingSentence(const Standing& standing) {
  if (!standing.score) return "had no check-in";
  const std::string word = wordOf(standing.score);
  if (!standing.previous || !standing.change) return "came in at " + word;
  const int change = *standing.change;
  // Moves of 5 points or more are named with their size; a change of -7 reads "fell 7 points to"
  // and the face word.
  if (change >= 5) return "rose " + pointsWords(change) + " to " + word;
  if (change <= -5) return "fell " + pointsWords(change) + " to " + word;
  // Under 5 points the face decides: the same face reads "held", a different face reads "edged" up
  // or down by comparing the raw scores.
  if (faceFor(standing.score) == faceFor(standing.previous)) return "held at " + word;
  return (*standing.score >= *standing.previous ? "edged up to " : "edged down to ") + word;
}

std::string comparisonWords(const Standing& standing) {
  if (!standing.change) return "no earlier week to compare";
  if (*standing.change == 0) return "level with the week before";
  return (*standing.change > 0 ? "up " : "down ") + pointsWords(*standing.change) + " from the week before";
}

std::vector<ReviewStep> reviewPicks(const Plan& plan, const ScoreIndex& index, const DateKey& today) {
  std::vector<ReviewStep> steps;
  for (const VitalFewPick& pick : vitalFewPicks(plan, index, today)) {
    rapidjson::Document change;
    change.Parse<rapidjson::kParseFullPrecisionFlag>(pick.change.c_str(), pick.change.size());
    // Picks whose change text fails to parse or is not an object are dropped without notice.
    if (!change.HasParseError() && change.IsObject()) steps.push_back(stepOf(plan, index, today, change));
  }
  return steps;
}

ReviewView buildReview(const Plan& plan, const ScoreIndex& index, const DateKey& today, const ReviewArgs&) {
  ReviewView view;
  view.thisWeek = weekOf(today);
  const std::vector<WeekKey> weeks = pastWeeks(kViewWeeks, today);
  // pastWeeks ends with the week looked at, so the last entry is used as the week under review.
  view.week = weeks.back();
  view.range = shortDate(view.week) + " to " + shortDate(weekEndOf(view.week));
  for (const WeekKey& week : weeks) view.weekLabels.push_back(weekLabel(week));
  const ScoreView plan12 = planView(index, today);
  // History means at least one week in the plan's series has a value; the opening line and the
  // empty action depend on it.
  view.hasHistory = std::any_of(plan12.series.begin(), plan12.series.end(), [](auto s) { return s.has_value(); });
  view.done = std::find(plan.reviewsDone.begin(), plan.reviewsDone.end(), view.thisWeek) != plan.reviewsDone.end();
  view.line = view.hasHistory ? "Your weekly review of " + view.range + ". It takes about five minutes."
                              : "A five-minute look at what moved, what slipped and what to adjust.";
  view.doneLine = "Your weekly review of " + view.range + ".";
  view.emptyAction = plan.goals.empty() ? "Get started" : "Check in";
  // thisWeek is a Monday key, so adding seven days gives the Monday the next review opens.
  const DateKey nextMonday = addDays(view.thisWeek, 7);
  view.doneText = "You looked at " + view.range + ". Your next review opens on " +
                  std::string(weekdayName(nextMonday)) + ", " + shortDate(nextMonday) + ".";

  view.overall = standingOf(plan12);
  view.overallFace = faceFor(view.overall.score);
  view.overallScoreText = scoreText(view.overall.score);
  view.overallLabel = view.overall.score ? "Overall, " + wordOf(view.overall.score) : "Overall";

  const std::vector<const Goal*> goals = activeGoalsInOrder(plan);
  const std::string lastSunday = shortDate(weekEndOf(view.week));
  for (ScorecardId id : kScorecardIds) {
    const Scorecard card = scorecardOf(plan, id);
    ReviewScorecard shown;
    shown.id = id;
    shown.name = card.name;
    shown.hue = card.hue;
    // Counts active goals on this scorecard; with none and no score the status reads "No active
    // goal yet".
    shown.rankedGoals = static_cast<int>(
        std::count_if(goals.begin(), goals.end(), [&](const Goal* g) { return g->scorecardId == id; }));
    shown.standing = standingOf(scorecardView(index, id, today));
    shown.face = faceFor(shown.standing.score);
    if (shown.standing.score) shown.status = wordOf(shown.standing.score) + ", " + scoreText(shown.standing.score);
    else shown.status = shown.rankedGoals > 0 ? "No check-in yet" : "No active goal yet";
    shown.spoken = card.name + ", weekly scores for 12 weeks ending " + lastSunday;
    view.scorecards.push_back(std::move(shown));
  }
  view.scorecardsLine = "Twelve weeks for each scorecard, ending " + lastSunday +
                        ". The arrow and number show the change since the week before.";

  std::vector<ReviewGoalRow> rows;
  rows.reserve(goals.size());
  for (const Goal* goal : goals) rows.push_back(goalRow(plan, index, today, *goal));
  view.lifted = liftedOf(rows);
  view.slipped = slippedOf(rows);
  view.quiet = quietOf(index, goals, rows, view.week);
  // The summary must come after the scorecards and lifted rows are built, since it reads both.
  view.summary = summaryWords(view.overall, view.scorecards, view.lifted);

  for (const Proposal* p : waitingInKindOrder(plan))
    if (p->kind != ProposalKind::weeklyReview) view.cards.push_back(proposalCard(plan, index, today, *p));
  view.next = nextWeek(plan, index, today, view.thisWeek);
  return view;
}

}  // namespace lumaro
