/*
 * Turns a plan and its score index into the display model of one scorecard, as ready-made text and
 * numbers. buildScorecard reads the scorecard's ranked goals and the goals that count here from
 * elsewhere, then fills one ScorecardView in stages. addPicks sets the lead sentence and the best
 * and attention goals, addFigures adds four weekly figures, rowOf makes one row per ranked goal,
 * addChart builds the six-week comparison, and addEffort counts check-ins per area. addPicks and
 * addChart read view.reading, so it must be set before them. scorecardWhy then rebuilds last
 * week's score from rank weights, so each goal's share is shown.
 */
#include "views/scorecard.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "content/scorecards.h"
#include "content/vocabulary.h"
#include "scoring/calendar.h"
#include "scoring/display_rules.h"
#include "scoring/faces.h"
#include "scoring/streaks.h"
#include "scoring/views.h"
#include "scoring/week_scores.h"
#include "store/store_text.h"
#include "wording/dates.h"
#include "wording/display_words.h"
#include "wording/measure_words.h"
#include "wording/numbers.h"
#include "wording/pace.h"
#include "wording/score_words.h"

namespace lumaro {
namespace {

// Number of ranked goals at which a scorecard counts as full; it is also the 6 in "3 of 6 active".
constexpr int kGoalLimit = 6;

// Returns the everyday word of a vocabulary term, adding the business word in brackets when
// business is true. An unknown key comes back as the key itself.
std::string termLabel(std::string_view key, bool business) {
  const VocabularyTerm* term = vocabularyTerm(key);
  if (!term) return std::string(key);
  std::string label(term->everyday);
  if (business) label += " (" + std::string(term->business) + ")";
  return label;
}

// The first of the goal's measures in the order the index lists them, or null for a goal with no
// measure.
const Measure* firstMeasure(const ScoreIndex& index, const Goal& goal) {
  const auto measures = measuresOf(index, goal.id);
  return measures.empty() ? nullptr : measures.front();
}

// Only a present score that is not provisional counts as a completed week; a provisional score is
// the partial score of the running week.
bool completedWeek(const ScoreView& view) { return view.score && !view.provisional; }

bool goodOrBetter(Face face) { return face == Face::great || face == Face::good; }

// Ahead and done count as on pace, along with onPace itself.
bool onPace(PaceStatus status) {
  return status == PaceStatus::onPace || status == PaceStatus::ahead || status == PaceStatus::done;
}

std::string goalsText(int n) { return countText(n, "goal"); }
std::string weeksText(int n) { return countText(n, "week"); }

// The change mark of a figure that counts: up, down or level and its difference.
void markChange(ScorecardFigure& figure, int now, int before) {
  const int d = now - before;
  figure.change = d > 0 ? Trend::up : d < 0 ? Trend::down : Trend::level;
  // Only positive changes need a sign added; to_string already prints the minus, and zero stays
  // "0".
  figure.changeText = d > 0 ? "+" + std::to_string(d) : std::to_string(d);
}

// `measureIds` holds each id once.
int checkInsOfMeasures(const ScoreIndex& index, const std::vector<std::string>& measureIds, const DateKey& from,
                       const DateKey& to) {
  std::size_t n = 0;
  for (const std::string& id : measureIds) n += checkInsBetween(index, id, from, to);
  return static_cast<int>(n);
}

// For the week starting Dec 7 this gives "Dec 7 to Dec 13".
std::string weekSpan(const WeekKey& week) { return shortDate(week) + " to " + shortDate(weekEndOf(week)); }

// Picks from the ranked goals that have a completed-week score. With none, the lead invites a
// check-in; with one, that goal's face sets the lead. With several, the highest becomes best only
// when it is Good or better, and the lowest becomes attention unless every goal is Good or better.
void addPicks(ScorecardView& view, const ScoreIndex& index, const std::vector<const Goal*>& ranked,
              const DateKey& today) {
  std::vector<ScorecardPick> scored;
  for (const Goal* goal : ranked) {
    ScoreView goalScore = goalView(index, *goal, today);
    // A goal scored only for the running week is left out of the picks.
    if (completedWeek(goalScore)) scored.push_back({goal->id, goal->name, readingOf(goalScore)});
  }
  std::optional<std::string> lead;
  if (scored.empty()) {
    lead = "Check in to see what is working here.";
  } else if (scored.size() == 1) {
    lead = goodOrBetter(scored.front().reading.face) ? "Your goal here is Good or better."
                                                     : "One small change is enough to start.";
  } else {
    // Ties keep the goal first in rank order: only a strictly better score replaces.
    const ScorecardPick* high = &scored.front();
    const ScorecardPick* low = &scored.front();
    for (const ScorecardPick& pick : scored) {
      // Every pick passed completedWeek, so its score is set.
      if (*pick.reading.view.score > *high->reading.view.score) high = &pick;
      if (*pick.reading.view.score < *low->reading.view.score) low = &pick;
    }
    const bool all = std::all_of(scored.begin(), scored.end(),
                                 [](const ScorecardPick& pick) { return goodOrBetter(pick.reading.face); });
    if (all) {
      view.best = *high;
      lead = "Every goal here is Good or better.";
    } else if (goodOrBetter(high->reading.face)) {
      view.best = *high;
      view.attention = *low;
    } else {
      view.attention = *low;
      lead = "One small change is enough to start.";
    }
  }
  const ScoreView& own = view.reading.view;
  // The lead shows only with the scorecard's own completed week or with no score at all; a
  // provisional score shows its own sentence instead.
  if (completedWeek(own)) {
    view.meaning = std::string(faceMeaning(view.reading.face));
    view.sentence = lead;
  } else if (own.score) {
    view.sentence = viewSentence(own);
  } else {
    view.sentence = lead;
  }
}

// Appends the four figures in this order: score, check-ins last week, goals on pace and longest
// streak.
void addFigures(ScorecardView& view, const Plan& plan, const ScoreIndex& index,
                const std::vector<const Goal*>& ranked, const DateKey& today) {
  const ScoreView& own = view.reading.view;
  ScorecardFigure score;
  score.label = own.provisional ? "Score so far this week" : "Score last week";
  score.value = scoreText(own.score);
  score.before = own.previous ? "Week before: " + scoreText(own.previous) : "No week before yet";
  score.change = own.trend;
  score.changeText = pointsText(own.delta ? std::optional<double>(*own.delta) : std::nullopt, "");
  view.figures.push_back(std::move(score));

  std::vector<std::string> measureIds;
  // Collects the measures of this scorecard's own goals. Repeated goal ids can push a measure id
  // twice, so the ids are sorted and deduplicated to keep each id once for checkInsOfMeasures.
  for (const Measure& measure : plan.measures)
    for (const Goal& goal : plan.goals)
      if (goal.id == measure.goalId && goal.scorecardId == view.id) measureIds.push_back(measure.id);
  std::sort(measureIds.begin(), measureIds.end());
  measureIds.erase(std::unique(measureIds.begin(), measureIds.end()), measureIds.end());
  // Going by the labels below, weeks[1] is last week and weeks[0] is the week before.
  const std::vector<WeekKey> weeks = pastWeeks(2, today);
  const int last = checkInsOfMeasures(index, measureIds, weeks[1], weekEndOf(weeks[1]));
  const int before = checkInsOfMeasures(index, measureIds, weeks[0], weekEndOf(weeks[0]));
  ScorecardFigure checkIns;
  checkIns.label = "Check-ins last week";
  checkIns.value = formatNumber(last);
  checkIns.before = "Week before: " + formatNumber(before);
  markChange(checkIns, last, before);
  view.figures.push_back(std::move(checkIns));

  // Today's pace and streak figures are compared with the same figures taken as of seven days ago.
  const DateKey weekAgo = addDays(today, -7);
  int paced = 0;
  int streak = 0;
  int pacedThen = 0;
  int streakThen = 0;
  int countedThen = 0;
  for (const Goal* goal : ranked) {
    if (onPace(goalPace(index, *goal, today).status)) ++paced;
    streak = std::max(streak, goodWeekStreak(index, *goal, today));
    // Goals that start after a week ago are left out of the then-counts, so pacedThen is out of
    // countedThen, not out of n.
    if (goal->startDate > weekAgo) continue;
    ++countedThen;
    if (onPace(goalPace(index, *goal, weekAgo).status)) ++pacedThen;
    streakThen = std::max(streakThen, goodWeekStreak(index, *goal, weekAgo));
  }
  const int n = static_cast<int>(ranked.size());
  ScorecardFigure pace;
  pace.label = "Goals on pace";
  pace.value = std::to_string(paced) + " of " + std::to_string(n);
  pace.before = "No week before yet";
  ScorecardFigure longest;
  longest.label = "Longest goal streak";
  longest.value = weeksText(streak);
  longest.before = "No week before yet";
  // With no goal started a week ago, both figures keep "No week before yet" and get no change
  // mark.
  if (countedThen > 0) {
    pace.before = "A week ago: " + std::to_string(pacedThen) + " of " + std::to_string(countedThen);
    markChange(pace, paced, pacedThen);
    longest.before = "A week ago: " + weeksText(streakThen);
    markChange(longest, streak, streakThen);
  }
  view.figures.push_back(std::move(pace));
  view.figures.push_back(std::move(longest));
}

// rank is 1-based and of is the number of ranked goals: rank 2, of 3 gives "Rank 2 of 3".
ScorecardGoalRow rowOf(const Plan& plan, const ScoreIndex& index, const Goal& goal, int rank, int of,
                       const DateKey& today) {
  ScorecardGoalRow row;
  row.goalId = goal.id;
  row.name = goal.name;
  row.area = goal.area;
  row.rank = rank;
  row.rankOf = " of " + std::to_string(of);
  row.rankTitle = "Rank " + std::to_string(rank) + row.rankOf;
  row.reading = readingOf(goalView(index, goal, today));
  const ScoreView& view = row.reading.view;
  // The ring is the score as a fraction clamped to 0..1, so 75 gives 0.75; with no score the ring
  // is empty.
  row.ring = view.score ? std::clamp(*view.score / 100.0, 0.0, 1.0) : 0;
  row.ringLabel = view.score ? row.reading.word + ", " + row.reading.scoreText : row.reading.word;
  const Measure* first = firstMeasure(index, goal);
  row.target = first ? measurePhrase(*first, goal.endDate) : "No target yet";
  const Pace pace = goalPace(index, goal, today);
  // With no score the row prompts a first check-in. A provisional score with a measure shows how
  // the running week stands, and any other case shows pace.
  if (!view.score) {
    row.status = "A score starts with your first check-in";
  } else if (view.provisional && first) {
    row.status = weekStatusText(*first, measureView(index, *first, goal, today).soFarResult);
  } else {
    row.status = paceText(pace);
  }
  row.daysLeft = pace.daysLeft;
  row.totalDays = pace.totalDays;
  // Counts every journal entry tied to this goal id.
  row.journal = static_cast<int>(std::count_if(plan.journal.begin(), plan.journal.end(),
                                               [&](const JournalEntry& entry) { return entry.goalId == goal.id; }));
  const std::string entries = countText(row.journal, "entry", "entries");
  row.journalLabel = "Journal for " + goal.name + ": " + entries;
  row.journalTitle = "Journal: " + entries;
  row.dragLabel = "Drag to change the rank of " + goal.name;
  row.upLabel = "Move up: " + goal.name;
  row.downLabel = "Move down: " + goal.name;
  return row;
}

// Row for a goal shown outside the ranked list (also-in, Later or Done), with a line the caller
// chooses.
ScorecardOtherGoal otherOf(const ScoreIndex& index, const Goal& goal, std::string line, const DateKey& today) {
  return {goal.id, goal.name, std::move(line), readingOf(goalView(index, goal, today)), "Make active: " + goal.name};
}

// Joins the area and the first measure's phrase with a comma when both exist, as in "My Body, 4
// days a week".
std::string areaLine(const ScoreIndex& index, const Goal& goal) {
  const Measure* first = firstMeasure(index, goal);
  if (!first) return goal.area;
  const std::string phrase = measurePhrase(*first, goal.endDate);
  return goal.area.empty() ? phrase : goal.area + ", " + phrase;
}

// The first six values of the 12-week series form the earlier line and the rest the latest, so
// week n of each line sits at the same index.
void addChart(ScorecardView& view, const ScoreIndex& index, const DateKey& today) {
  const ScoreView twelve = scorecardView(index, view.id, today, 12);
  view.chartLabel = view.name + ": the last 6 weeks against the 6 weeks before";
  for (int n = 1; n <= 6; ++n) view.chartLabels.push_back("Week " + std::to_string(n));
  view.sixBefore.assign(twelve.series.begin(), twelve.series.begin() + 6);
  view.lastSix.assign(twelve.series.begin() + 6, twelve.series.end());
  // When none of the 12 weeks has a score, the chart gets only its empty line, with no floor and
  // no note.
  if (std::none_of(twelve.series.begin(), twelve.series.end(), [](const auto& s) { return s.has_value(); })) {
    view.chartEmpty = "The two lines appear after the first full week with a check-in.";
    return;
  }
  view.chartFloor = sparkFloor({view.lastSix, view.sixBefore});
  // sixBefore.back() is week 6 of the earlier line, the week six weeks before last week.
  if (completedWeek(view.reading.view)) {
    std::string note = "Week 6 is last week: " + scoreText(view.reading.view.score) + " now";
    if (view.sixBefore.back()) note += ", " + scoreText(view.sixBefore.back()) + " six weeks earlier";
    view.chartNote = note + ".";
  }
}

// Counts check-ins from today minus 27 through today, 28 days in all, for measures of this
// scorecard's own goals. The scorecard's listed areas come first.
void addEffort(ScorecardView& view, const Plan& plan, const ScoreIndex& index, const DateKey& today) {
  view.effortTitle = "Effort by " + lowerAscii(termLabel("area", false));
  const DateKey from = addDays(today, -27);
  // Measures are mapped to their goal's area; a measure whose goal lives on another scorecard is
  // left out.
  std::map<std::string, const Goal*> goalOf;
  for (const Goal& goal : plan.goals)
    if (goal.scorecardId == view.id) goalOf[goal.id] = &goal;
  std::map<std::string, std::string> areaOfMeasure;
  for (const Measure& measure : plan.measures)
    if (auto found = goalOf.find(measure.goalId); found != goalOf.end()) areaOfMeasure[measure.id] = found->second->area;

  std::vector<std::string> order = view.areas;
  std::map<std::string, int> counts;
  int total = 0;
  bool otherArea = false;
  for (const auto& [measureId, area] : areaOfMeasure) {
    const int n = static_cast<int>(checkInsBetween(index, measureId, from, today));
    // A measure with no check-ins never marks its area as unlisted, so an unlisted area with no
    // effort gets no row.
    if (n == 0) continue;
    total += n;
    counts[area] += n;
    otherArea = otherArea || std::find(order.begin(), order.end(), area) == order.end();
  }
  // An area the scorecard does not list follows its own, in the order of
  // the first check-in entered for it: only then are the check-ins read.
  if (otherArea) {
    for (const CheckIn& checkIn : plan.checkIns) {
      if (checkIn.date < from || checkIn.date > today) continue;
      const auto found = areaOfMeasure.find(checkIn.measureId);
      if (found == areaOfMeasure.end()) continue;
      if (std::find(order.begin(), order.end(), found->second) == order.end()) order.push_back(found->second);
    }
  }
  // widest starts at 1, so the bar division below never divides by zero.
  int widest = 1;
  for (const auto& [area, count] : counts) widest = std::max(widest, count);
  for (const std::string& area : order) {
    ScorecardEffortRow row;
    row.area = area;
    const auto active = std::count_if(plan.goals.begin(), plan.goals.end(), [&](const Goal& goal) {
      return goal.scorecardId == view.id && goal.state == GoalState::active && goal.area == area;
    });
    row.goals = active == 0 ? "No active goal" : goalsText(static_cast<int>(active));
    // For a listed area with no check-ins, operator[] gives 0.
    row.count = counts[area];
    // The bar is a percent of the widest area, with 2 as the floor so small counts stay visible: 3
    // against a widest of 200 gives 1.5, shown as 2.
    if (row.count > 0) row.bar = std::max(2.0, row.count * 100.0 / widest);
    view.effort.push_back(std::move(row));
  }
  view.effortTotal = countText(total, "check-in");
}

// Screen reader lines for reordering goals by drag or keys; {goal}, {n} and {m} stay as
// placeholders here.
RankingAnnouncements announcements() {
  return {"To change a goal's rank, press space or enter to pick it up, use the up and down arrow keys to "
          "move it, and press space or enter again to drop it. Press escape to cancel.",
          "Picked up {goal}, rank {n} of {m}.",
          "{goal} is over rank {n} of {m}.",
          "{goal} is now rank {n} of {m}.",
          "{goal} was put back.",
          "Moving was cancelled. {goal} is back at rank {n}.",
          "The goal"};
}

std::string pointsFigure(double points) {
  // One decimal, so rows that add up to the score read that way.
  const double rounded = std::round(points * 10) / 10;
  // For example, 33.333 becomes 33.3.
  return formatNumber(rounded);
}

}  // namespace

// Rebuilds last week's score as a weighted mean. The first of n ranked goals weighs n, falling to
// 1 for the last, and each also-in goal weighs 1; only goals scored that week count. With scores
// 100 and 50 the weights are 2 and 1 and the shares 2/3 and 1/3, giving 66.7 + 16.7 = 83.3 points.
ScorecardWhy scorecardWhy(const Plan& plan, const ScoreIndex& index, ScorecardId id, const DateKey& today) {
  (void)plan;
  ScorecardWhy why;
  const WeekKey week = pastWeeks(1, today).front();
  why.week = weekSpan(week);
  // Goals here come from the score index, while buildScorecard reads them from the plan.
  const std::span<const Goal> goals = goalsOf(index);
  const std::vector<const Goal*> ranked = scorecardGoals(goals, id);
  const std::vector<const Goal*> also = alsoInGoals(goals, id);
  const int n = static_cast<int>(ranked.size());

  double counted = 0;
  auto addRow = [&](const Goal& goal, double weight, std::string everydayRank, std::string businessRank) {
    ScorecardWhyRow row;
    row.goalId = goal.id;
    row.name = goal.name;
    row.score = goalWeekScore(index, goal, week);
    row.scoreText = row.score ? scoreText(row.score) : "No score";
    row.weight = weight;
    // counted sums only the weights of scored goals, so the shares of the goals that count always
    // add up to 1.
    if (row.score) counted += weight;
    row.everyday = std::move(everydayRank);
    row.business = std::move(businessRank);
    why.rows.push_back(std::move(row));
  };
  for (int i = 0; i < n; ++i) {
    const std::string rank = std::to_string(i + 1) + " of " + std::to_string(n);
    addRow(*ranked[static_cast<std::size_t>(i)], n - i, "Rank " + rank,
           "Weight " + std::to_string(n - i));
  }
  for (const Goal* goal : also) addRow(*goal, 1, "Counts here at the lowest rank", "Weight 1");

  double total = 0;
  const ScorecardWhyRow* lowest = nullptr;
  double lost = 0;
  for (ScorecardWhyRow& row : why.rows) {
    // counted is zero only when no row has a score, which also keeps the share division from
    // dividing by zero.
    if (!row.score || counted == 0) {
      row.everyday += ". No check-in that week, so it does not count.";
      row.business += "; no result for the week, left out.";
      continue;
    }
    row.share = row.weight / counted;
    row.points = *row.score * row.share;
    total += row.points;
    const long percent = std::lround(row.share * 100);
    row.everyday += ", counts for " + std::to_string(percent) + "% of the score: adds " + pointsFigure(row.points) +
                    " points.";
    row.business += " of " + formatNumber(counted) + " (" + std::to_string(percent) +
                    "%); weighted contribution " + pointsFigure(row.points) + ".";
    // below is what the row falls short of a full score: a 50 with share 1/3 loses 16.7. Only a
    // strictly larger loss replaces, so ties keep the earlier row.
    const double below = (100 - *row.score) * row.share;
    if (below > lost) {
      lost = below;
      lowest = &row;
    }
  }
  // With nothing counted, why.score stays empty and the early return gives the no-score summary.
  if (counted > 0) why.score = total;
  if (!why.score) {
    why.summary = "Last week (" + why.week + ") no goal here had a check-in, so there is no score to explain.";
    why.business = "No weighted result for the period.";
    return why;
  }
  why.summary = "Last week (" + why.week + ") this scorecard scored " + scoreText(why.score) +
                ": each goal's score, counted by its rank. Rank 1 counts the most.";
  why.business = "Weighted mean of objective results, weights by rank (n for rank 1 down to 1).";
  if (lowest) {
    // lowest points into why.rows, which does not grow after the loop, so comparing addresses
    // finds that same row.
    for (ScorecardWhyRow& row : why.rows)
      if (&row == lowest) row.pulledDown = true;
    why.pulledDown = lowest->name + " pulled the score down the most: " + pointsFigure(lost) +
                     " points short of a full score.";
  }
  return why;
}

ScorecardView buildScorecard(const Plan& plan, const ScoreIndex& index, const DateKey& today,
                             const ScorecardArgs& args) {
  const Scorecard card = scorecardOf(plan, args.id);
  ScorecardView view;
  view.id = args.id;
  view.name = card.name;
  view.businessTerms = plan.settings.businessTerms;
  view.title = view.businessTerms ? card.name + " (" + card.businessName + ")" : card.name;
  view.question = card.question;
  view.areas = card.areas;
  view.hue = card.hue;
  view.addFirst = "Add your first goal in " + card.name;
  view.scoreLabel = card.name + " score";

  // view.reading is set below before addPicks runs, because addPicks reads it.
  const std::span<const Goal> goals(plan.goals);
  const std::vector<const Goal*> ranked = scorecardGoals(goals, args.id);
  const std::vector<const Goal*> also = alsoInGoals(goals, args.id);
  const int n = static_cast<int>(ranked.size());
  view.hasGoals = !ranked.empty() || !also.empty();
  // Only ranked goals count toward the six; also-in goals never make a scorecard full.
  view.full = n >= kGoalLimit;
  view.reading = readingOf(scorecardView(index, args.id, today));

  addPicks(view, index, ranked, today);
  // Adjust is raised by an off face on a completed week, or by any ranked goal that is behind
  // pace.
  view.adjust = view.reading.face == Face::off && completedWeek(view.reading.view);
  for (const Goal* goal : ranked)
    if (goalPace(index, *goal, today).status == PaceStatus::behind) view.adjust = true;
  addFigures(view, plan, index, ranked, today);

  view.goalsTitle = view.businessTerms ? "Goals (" + std::string(vocabularyTerm("goal")->business) + "s)" : "Goals";
  view.goalsCount = std::to_string(n) + " of " + std::to_string(kGoalLimit) + " active";
  if (ranked.empty() && !also.empty())
    view.onlyAlso = "No goal lives in " + card.name + " yet. The goals below count here from another scorecard.";
  if (n >= 2)
    view.hint = "Drag, or use the arrows, to put what matters most first. " + termLabel("rank", false) +
                " 1 counts the most in the score.";
  for (int i = 0; i < n; ++i)
    view.goals.push_back(rowOf(plan, index, *ranked[static_cast<std::size_t>(i)], i + 1, n, today));
  for (const Goal* goal : also) {
    const std::string home = scorecardOf(plan, goal->scorecardId).name;
    view.alsoIn.push_back(otherOf(index, *goal, (goal->area.empty() ? "" : goal->area + ", ") + "from " + home, today));
  }
  view.announce = announcements();

  addChart(view, index, today);
  addEffort(view, plan, index, today);

  // Later and Done list only goals whose home is this scorecard, in plan order.
  for (const Goal& goal : plan.goals) {
    if (goal.scorecardId != args.id) continue;
    if (goal.state == GoalState::later) view.later.push_back(otherOf(index, goal, areaLine(index, goal), today));
    if (goal.state == GoalState::done) view.done.push_back(otherOf(index, goal, areaLine(index, goal), today));
  }
  view.laterCount = goalsText(static_cast<int>(view.later.size()));
  view.doneCount = goalsText(static_cast<int>(view.done.size()));
  // The full line shows only when the scorecard is full and a Later goal is waiting for room.
  if (view.full && !view.later.empty())
    view.fullLine = goalsText(kGoalLimit) + " are already active here. Move one to Later or Done to make room.";

  view.why = scorecardWhy(plan, index, args.id, today);
  return view;
}

}  // namespace lumaro
