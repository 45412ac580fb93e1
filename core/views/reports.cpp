/*
 * Builds the reports page's ReportsView from a plan and its score index as plain data, which
 * writeReports then turns into JSON. buildReports works out the plan, scorecard, measure and goal
 * views over twelve weeks, then passes them to fill helpers for the check-in chart, the tiles, the
 * grid and the movers. measureViews computes the measure views once, grouped goal by goal in
 * ranked order, and both fillTiles and fillGrid depend on that grouping. fillCheckIns must run
 * after the week labels are set, because it indexes them, and before fillTiles, because fillTiles
 * reads its last-week count.
 */
#include "views/reports.h"

#include <algorithm>
#include <cstdlib>

#include "content/scorecards.h"
#include "plan/js_text.h"
#include "scoring/calendar.h"
#include "scoring/display_rules.h"
#include "scoring/faces.h"
#include "scoring/rounding.h"
#include "scoring/views.h"
#include "views/goal_order.h"
#include "wording/dates.h"
#include "wording/numbers.h"
#include "wording/score_words.h"

namespace lumaro {
namespace {

// Weeks of history for every series and chart; the check-in columns and week labels get one entry
// per week.
constexpr int kWeeks = 12;
// goalMove looks only at this many most recent entries of a goal's series.
constexpr int kMoverWeeks = 4;
// At most this many movers are listed.
constexpr std::size_t kMovers = 3;

// Compares the unrounded score with kGoodScore, so a score that rounds up to the threshold for
// display still counts as off course.
bool onCourse(double score) { return score >= kGoodScore; }

// An of of zero means no measure of that role is scored; otherwise on 2 and of 3 read 2 of 3 on
// course.
std::string onCourseText(OnCourse counts) {
  return counts.of == 0 ? std::string("No score yet")
                        : std::to_string(counts.on) + " of " + std::to_string(counts.of) + " on course";
}

// A value longer than 12 UTF-16 units is flagged long: 2 of 3 on course (16) is long, 2 of 4 (6)
// is not. Only the All of me tile sets a face afterwards.
ReportsTile tile(std::string label, std::string value, std::string note) {
  ReportsTile t{std::move(label), std::move(value), false, std::nullopt, std::move(note)};
  t.longValue = utf16Length(t.value) > 12;
  return t;
}

// Only positive numbers need a sign added; to_string already writes the minus, and zero stays 0.
std::string signedText(int n) { return n > 0 ? "+" + std::to_string(n) : std::to_string(n); }

// The grid's "last week": what the measure's actual reads as.
std::string lastWeekText(const Measure& measure, std::optional<double> actual) {
  // A week with no actual reads No check-in whatever the kind.
  if (!actual) return "No check-in";
  // Done-or-not counts any actual of 1 or more as done.
  if (measure.kind == MeasureKind::doneOrNot) return *actual >= 1 ? "Done" : "Not yet";
  // How-it-feels shows the bare number, such as 80, with no unit; the other kinds show the amount
  // with its unit, such as 4 days.
  if (measure.kind == MeasureKind::howItFeels) return formatNumber(*actual);
  return formatAmount(*actual, measure.unit);
}

// Compares the last two weeks that have a score and skips empty weeks between them, so 75, none,
// 100 compares 100 with 75. With fewer than two scored weeks the change stays new, at 0 points and
// level.
GridChange gridChange(const std::vector<std::optional<double>>& series) {
  std::vector<double> scored;
  for (const std::optional<double>& score : series)
    if (score) scored.push_back(*score);
  GridChange change;
  if (scored.size() < 2) return change;
  change.isNew = false;
  change.points = pointsApart(scored.back(), scored[scored.size() - 2]);
  // The direction follows the sign of the rounded point difference, so scores that round to the
  // same percent are level.
  change.direction = change.points > 0 ? Trend::up : change.points < 0 ? Trend::down : Trend::level;
  return change;
}

// A goal paired with its goal-level score view; fillMovers takes a list of these.
struct Scored {
  const Goal* goal;
  ScoreView view;
};

// Every active goal's measures with their views, worked out once for the
// tiles and the grid.
struct MeasureScored {
  const Goal* goal;
  const Measure* measure;
  MeasureView view;
};

// Walks the goals in the given order and each goal's measures in measuresOf order, so each goal's
// entries are contiguous; fillTiles and fillGrid both rely on that.
std::vector<MeasureScored> measureViews(const std::vector<const Goal*>& goals, const ScoreIndex& index,
                                        const DateKey& ref) {
  std::vector<MeasureScored> out;
  for (const Goal* goal : goals)
    for (const Measure* measure : measuresOf(index, goal->id))
      out.push_back({goal, measure, measureView(index, *measure, *goal, ref)});
  return out;
}

void fillTiles(ReportsView& view, const ScoreView& plan, const std::vector<const Goal*>& goals,
               const std::vector<MeasureScored>& measures, const BalanceWords& balance) {
  ReportsTile all = tile("All of me", scoreText(plan.score), plan.provisional ? "This week so far" : "Last full week");
  // Only this tile gets a face; the others leave it empty.
  all.face = faceFor(plan.score);
  view.tiles.push_back(std::move(all));

  OnCourse goalsOn, doing, getting;
  // A cursor into measures that moves forward goal by goal. Because measures are grouped in the
  // same goal order, each goal's run starts where the last one ended. A goal without measures
  // leaves the cursor where it is.
  std::size_t at = 0;
  for (const Goal* goal : goals) {
    double sum = 0;
    int scored = 0;
    for (; at < measures.size() && measures[at].goal == goal; ++at) {
      const Measure* measure = measures[at].measure;
      const std::optional<double> score = measures[at].view.score;
      // An unscored measure counts toward neither role nor its goal's average.
      if (!score) continue;
      sum += *score;
      ++scored;
      // Any role other than doing counts as getting.
      OnCourse& role = measure->role == MeasureRole::doing ? doing : getting;
      ++role.of;
      if (onCourse(*score)) ++role.on;
    }
    // A goal with no scored measure is left out of the goals count entirely.
    if (scored == 0) continue;
    ++goalsOn.of;
    // A goal is on course when the plain mean of its scored measures' unrounded scores reaches the
    // threshold; 100 and 75 give 87.5.
    if (onCourse(sum / scored)) ++goalsOn.on;
  }
  view.tiles.push_back(tile("Goals on course",
                            goalsOn.of == 0 ? std::string("None scored")
                                            : std::to_string(goalsOn.on) + " of " + std::to_string(goalsOn.of),
                            "Good or better"));
  view.tiles.push_back(tile("What I do", onCourseText(doing), doNote(doing, getting)));
  view.tiles.push_back(tile("What I get", onCourseText(getting),
                            getting.of == 0 ? "Add a What I get measure" : "Results that follow"));
  // The last full week's check-in count, which fillCheckIns has already set.
  view.tiles.push_back(tile("Check-ins", formatNumber(view.checkIns.lastWeek), "Last full week"));
  // The spread comes from balanceWords. Without two completed scorecards there is no spread, and
  // the value reads Not yet.
  view.tiles.push_back(tile("Balance", balance.spread ? countText(*balance.spread, "point") : std::string("Not yet"),
                            !balance.spread        ? "Two scorecards needed"
                            : balance.tilting      ? "Tilting"
                                                   : "Within reach"));
}

// Makes one group per scorecard in kScorecardIds order, each listing that scorecard's measures in
// goal order; a scorecard with no rows gets no group.
void fillGrid(ReportsView& view, const Plan& plan, const std::vector<MeasureScored>& measures) {
  for (ScorecardId id : kScorecardIds) {
    const Scorecard card = scorecardOf(plan, id);
    GridGroup group{id, card.name, card.hue, {}};
    const Goal* previous = nullptr;
    for (const MeasureScored& scored : measures) {
      const Goal* goal = scored.goal;
      if (goal->scorecardId != id) continue;
      const Measure* measure = scored.measure;
      const MeasureView& measured = scored.view;
      // Only a goal's first row carries its name, which works because a goal's measures sit next
      // to each other.
      const bool first = goal != previous;
      previous = goal;
      GridRow row;
      row.goalId = goal->id;
      if (first) row.goalName = goal->name;
      row.measureId = measure->id;
      row.measure = measure->label;
      row.role = measure->role == MeasureRole::doing ? "What I do" : "What I get";
      row.target = gridTarget(*measure);
      row.lastWeek = lastWeekText(*measure, measured.lastActual);
      row.face = faceFor(measured.score);
      row.status = std::string(faceWordFor(measured.score));
      row.scoreText = scoreText(measured.score);
      row.change = gridChange(measured.series);
      group.rows.push_back(std::move(row));
    }
    if (!group.rows.empty()) view.grid.push_back(std::move(group));
  }
}

// Picks up to kMovers goals whose score moved within the last four weeks, largest move first.
void fillMovers(ReportsView& view, const Plan& plan, const std::vector<Scored>& goals) {
  struct Move {
    std::size_t at;
    int points;
  };
  std::vector<Move> moves;
  for (std::size_t g = 0; g < goals.size(); ++g) {
    const std::optional<int> move = goalMove(goals[g].view.series);
    // A goal with no move, or a move of exactly 0 points, is never a mover.
    if (move && *move != 0) moves.push_back({g, *move});
  }
  // Largest first; equal moves by rank, then in the order goals are listed.
  std::stable_sort(moves.begin(), moves.end(), [&](const Move& a, const Move& b) {
    // Compares absolute values, so a drop of 50 outranks a rise of 25, while a rise and a drop of
    // 25 are equal and fall through to rank.
    if (std::abs(a.points) != std::abs(b.points)) return std::abs(a.points) > std::abs(b.points);
    return goals[a.at].goal->rank < goals[b.at].goal->rank;
  });
  for (std::size_t i = 0; i < moves.size() && i < kMovers; ++i) {
    const Scored& scored = goals[moves[i].at];
    // The line starts with the goal's scorecard name, as in Healthy Me · Great at 100%.
    const std::string card = scorecardOf(plan, scored.goal->scorecardId).name;
    const std::optional<double> score = scored.view.score;
    // Without a score now, "No check-in yet" says it all: no "at No score yet".
    const std::string line = score ? card + " · " + std::string(faceWordFor(score)) + " at " + scoreText(score)
                                   : card + " · No check-in yet";
    view.movers.push_back({scored.goal->id, scored.goal->name, line, readingOf(scored.view), moves[i].points});
  }
}

// Counts the plan's check-ins into one bucket per listed week and builds the chart's columns.
// weeks holds each week's starting key, oldest first, and must be as long as view.weekLabels.
void fillCheckIns(ReportsView& view, const Plan& plan, const std::vector<WeekKey>& weeks) {
  std::vector<int> counts(weeks.size(), 0);
  if (!weeks.empty()) {
    const DateKey first = weeks.front();
    // The range runs from the first week's start to the end of the last listed week, so later
    // check-ins, such as the current week's, are skipped.
    const DateKey last = weekEndOf(weeks.back());
    for (const CheckIn& checkIn : plan.checkIns) {
      // Keys compare as text; only a day inside the twelve weeks is placed.
      if (checkIn.date < first || checkIn.date > last) continue;
      // Whole weeks since the first week's start choose the bucket; a day 10 days in lands in week
      // 1.
      const int week = daysBetween(first, checkIn.date) / 7;
      // Guards the index so no count is written outside the buckets.
      if (week >= 0 && week < static_cast<int>(counts.size())) ++counts[week];
    }
  }
  ReportsCheckIns& out = view.checkIns;
  // With no weeks, the last-week count is 0 and no change is set.
  out.lastWeek = counts.empty() ? 0 : counts.back();
  if (counts.size() >= 2) {
    // The change is the last week's count minus the week before's, shown with a sign; 3 after 3
    // gives 0.
    out.change = counts.back() - counts[counts.size() - 2];
    out.changeText = signedText(*out.change);
  }
  const std::vector<double> heights = columnHeights(counts);
  // max_element returns the first of equal maxima, so with counts ending 3, 3 the earlier 3 is the
  // largest.
  const auto largest = std::max_element(counts.begin(), counts.end());
  for (std::size_t w = 0; w < counts.size(); ++w) {
    CheckInColumn column;
    column.label = view.weekLabels[w];
    column.count = counts[w];
    column.bar = heights[w];
    // The latest column is always marked, and the largest only when it is above 0, so an all-empty
    // chart marks just the latest.
    column.marked = w + 1 == counts.size() ||
                    (largest != counts.end() && *largest > 0 && static_cast<std::ptrdiff_t>(w) == largest - counts.begin());
    column.tip = countText(counts[w], "check-in");
    column.spoken = column.label + ": " + column.tip;
    out.columns.push_back(std::move(column));
  }
}

}  // namespace

// The 60% test stays in integers as on times 10 against of times 6; 3 of 5 gives 30 against 30 and
// counts as on course.
std::string doNote(OnCourse doing, OnCourse getting) {
  // Effort ahead of results: the usual lag between what you do and what you get.
  if (doing.of > 0 && getting.of > 0 && doing.on * 10 >= doing.of * 6 && getting.on * 10 < getting.of * 6)
    return "Effort first; results follow";
  // Reached when no doing measure is scored, including when nothing is scored at all.
  if (doing.of == 0) return "Add a What I do measure";
  return "Effort you control";
}

// Each kind picks its own shape, and only the per-day or per-week kinds get the period wording.
std::string gridTarget(const Measure& measure) {
  const std::string amount = formatAmount(measure.target, measure.unit);
  const std::string per = measure.period == Period::day ? " a day" : " a week";
  switch (measure.kind) {
    case MeasureKind::howOften:
    case MeasureKind::howMuch: return amount + per;
    case MeasureKind::stayUnder: return amount + per + " at most";
    case MeasureKind::moveNumber: return amount;
    // How-it-feels drops the unit and reads as a floor, such as 4 or better.
    case MeasureKind::howItFeels: return formatNumber(measure.target) + " or better";
    case MeasureKind::doneOrNot: return "Done";
  }
  // Reached only by a kind outside the listed cases.
  return amount;
}

// Works out the spread and the tilting flag, and the words that name the highest and lowest
// scorecards.
BalanceWords balanceWords(const std::vector<NamedView>& cards) {
  BalanceWords words;
  std::vector<std::optional<double>> completed;
  const NamedView* high = nullptr;
  const NamedView* low = nullptr;
  for (const NamedView& card : cards) {
    // Provisional scores are kept out of the spread but still take part in picking the highest and
    // lowest.
    completed.push_back(card.view.provisional ? std::nullopt : card.view.score);
    if (!card.view.score) continue;
    // The highest and lowest compare rounded scores with strict tests, so on a tie the earlier
    // card stays: 50, 90, 90, 50 names the second card high and the first low.
    const double rounded = roundHalfUp(*card.view.score);
    if (!high || rounded > roundHalfUp(*high->view.score)) high = &card;
    if (!low || rounded < roundHalfUp(*low->view.score)) low = &card;
  }
  words.spread = spreadOf(completed);
  // Tilting starts once the spread reaches kBalanceSpread.
  words.tilting = words.spread && *words.spread >= kBalanceSpread;
  // An answer needs a spread, which takes two completed scores, and both a high and a low card to
  // name.
  if (!words.spread || !high || !low) {
    words.answer = "Check in on two scorecards to see your balance.";
    return words;
  }
  // The points come from the named high and low, which can differ from the spread when a
  // provisional card is named: completed 90 and 60 with 20 so far give a spread of 30 but 70
  // points here.
  const std::string points = countText(pointsApart(*high->view.score, *low->view.score), "point");
  if (words.tilting) {
    words.answer = "Tilting toward " + high->name + ", away from " + low->name + ".";
    words.line = "They are " + points + " apart.";
  } else {
    words.answer = "In balance.";
    words.line = "Your scorecards are within " + points + " of each other.";
  }
  return words;
}

// Looks only at the last four entries of series, or at all of them when the series is shorter.
std::optional<int> goalMove(const std::vector<std::optional<double>>& series) {
  std::vector<double> scored;
  const std::size_t from = series.size() > kMoverWeeks ? series.size() - kMoverWeeks : 0;
  for (std::size_t w = from; w < series.size(); ++w)
    if (series[w]) scored.push_back(*series[w]);
  if (scored.size() < 2) return std::nullopt;
  // The last minus the first scored week in that window, through pointsApart; 60, none, 72, 75
  // gives 15.
  return pointsApart(scored.back(), scored.front());
}

// Scales each count against the largest, which is drawn at 100.
std::vector<double> columnHeights(const std::vector<int>& counts) {
  // Starting at 1 keeps an all-zero chart from dividing by zero; every bar is then 0.
  int largest = 1;
  for (int count : counts) largest = std::max(largest, count);
  std::vector<double> heights;
  // A count above 0 gets at least 3 so it stays visible; 1 against 100 gives 3 rather than 1.
  for (int count : counts) heights.push_back(std::max(count > 0 ? 3.0 : 0.0, count * 100.0 / largest));
  return heights;
}

ReportsView buildReports(const Plan& plan, const ScoreIndex& index, const DateKey& ref, const ReportsArgs&) {
  ReportsView view;
  const std::vector<const Goal*> goals = activeGoalsInOrder(plan);
  view.hasActiveGoal = !goals.empty();
  const ScoreView planScore = planView(index, ref, kWeeks);

  const WeekKey thisWeek = weekOf(ref);
  // A review recorded for the current week takes precedence over every other state.
  if (std::find(plan.reviewsDone.begin(), plan.reviewsDone.end(), thisWeek) != plan.reviewsDone.end()) {
    view.review = ReviewState::done;
    view.reviewLine = "This week's review is done";
  } else if (!planScore.score || planScore.provisional) {
    // With no plan score, or only the current week's provisional one, the first review is not open
    // yet.
    view.review = ReviewState::notYet;
    view.reviewLine = "Your first review opens after your first full week.";
  } else {
    view.review = ReviewState::ready;
    view.reviewLine = "Start the weekly review";
  }

  const std::vector<WeekKey> weeks = pastWeeks(kWeeks, ref);
  for (const WeekKey& week : weeks) view.weekLabels.push_back(weekLabel(week));
  if (!weeks.empty()) {
    view.firstDate = shortDate(weeks.front());
    view.lastDate = shortDate(weeks.back());
  }
  // Runs before the early return, so the check-in chart is built even with no active goal, and
  // after weekLabels is filled, because it indexes them.
  fillCheckIns(view, plan, weeks);
  // With no active goal, the view keeps only the head, the week labels and the check-ins: no
  // tiles, balance words, grid or movers.
  if (!view.hasActiveGoal) return view;

  std::vector<NamedView> named;
  // One named view, balance item and card per scorecard, in kScorecardIds order.
  for (ScorecardId id : kScorecardIds) {
    const Scorecard card = scorecardOf(plan, id);
    ScoreView cardView = scorecardView(index, id, ref, kWeeks);
    named.push_back({card.name, cardView});
    view.balance.items.push_back({id, card.name, card.hue, cardView.score});
    view.cards.push_back({id, card.name, card.hue, readingOf(cardView),
                          card.name + ", score each week for the last 12 weeks", cardView.series});
  }
  const BalanceWords balance = balanceWords(named);
  // Names the week the balance speaks of: the current week while the plan score is provisional,
  // otherwise the week before it.
  view.balance.week = planScore.provisional ? std::string("This week so far") : weekLabel(addDays(thisWeek, -7));
  view.balance.answer = balance.answer;
  view.balance.line = balance.line;
  view.balance.tilting = balance.tilting;

  // Built once and shared by the tiles and the grid.
  const std::vector<MeasureScored> measures = measureViews(goals, index, ref);
  fillTiles(view, planScore, goals, measures, balance);

  view.overall.reading = readingOf(planScore);
  const bool anyWeek = std::any_of(planScore.series.begin(), planScore.series.end(),
                                   [](const std::optional<double>& score) { return score.has_value(); });
  // Set only when no week of the plan series has a score.
  if (!anyWeek) view.overall.empty = "Your weekly line starts after the first full week with a check-in.";
  for (const WeekKey& week : weeks) view.overall.labels.push_back(shortDate(week));
  view.overall.series = planScore.series;
  view.overall.floor = sparkFloor({planScore.series});

  fillGrid(view, plan, measures);

  std::vector<Scored> scored;
  scored.reserve(goals.size());
  // Movers use each goal's own goal view rather than the measure views.
  for (const Goal* goal : goals) scored.push_back({goal, goalView(index, *goal, ref, kWeeks)});
  fillMovers(view, plan, scored);
  return view;
}

}  // namespace lumaro
