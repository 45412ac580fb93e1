/*
 * Builds a large, repeatable plan for benchmarks. Goals are made per scorecard in rank order, each
 * with two measures whose kinds rotate through the six kinds. Check-ins are then laid down day by
 * day for every measure, with values from a seeded generator. Because the seed and the order of
 * draws are fixed, the same today always yields the same plan.
 */
#include "bench/heavy_plan.h"

#include <cmath>
#include <string>

#include "plan/ids.h"
#include "scoring/calendar.h"

namespace lumaro {
namespace {

constexpr int kGoalsPerScorecard = 6;
constexpr int kMeasuresPerGoal = 2;
// The days end on today, so the first day is today minus 899.
constexpr int kDays = 900;  // 48 measures x 900 days = 43,200 check-ins

// The two measures of a goal take kinds (serial) % 6 and (serial + 3) % 6, so they always differ;
// serial 0 gives howOften and moveNumber.
constexpr MeasureKind kKinds[] = {MeasureKind::howOften,   MeasureKind::howMuch,    MeasureKind::stayUnder,
                                  MeasureKind::moveNumber, MeasureKind::howItFeels, MeasureKind::doneOrNot};

Measure measureFor(const Goal& goal, int n, MeasureKind kind) {
  Measure m;
  // The goal id without its leading letter plus the measure number: g100000 gives m100000x0 and
  // m100000x1.
  m.id = "m" + goal.id.substr(1) + "x" + std::to_string(n);
  m.goalId = goal.id;
  m.kind = kind;
  // The first measure of a goal is the doing one, the second the getting one.
  m.role = n == 0 ? MeasureRole::doing : MeasureRole::getting;
  m.label = "Measure " + std::to_string(n + 1) + " of " + goal.name;
  // Only howMuch counts per day; every other kind counts per week.
  m.period = kind == MeasureKind::howMuch ? Period::day : Period::week;
  switch (kind) {
    case MeasureKind::howOften: m.unit = "days"; m.target = 4; break;
    case MeasureKind::howMuch: m.unit = "steps"; m.target = 8000; break;
    case MeasureKind::stayUnder: m.unit = "drinks"; m.target = 3; break;
    case MeasureKind::moveNumber: m.unit = "kg"; m.target = 80; m.start = 90; break;
    case MeasureKind::howItFeels: m.unit = "rating"; m.target = 80; break;
    case MeasureKind::doneOrNot: m.unit = "done"; m.target = 1; break;
  }
  return m;
}

double valueFor(MeasureKind kind, int day, Mulberry32& random) {
  // One draw per check-in, whatever the kind, so the stream of values depends only on the order of
  // check-ins.
  double r = random.next();
  switch (kind) {
    case MeasureKind::howOften: return 1;
    case MeasureKind::howMuch: return std::round(3000 + r * 9000);
    // With r below 1 this gives 0, 1 or 2, under the target of 3.
    case MeasureKind::stayUnder: return std::floor(r * 3);
    // Drifts down 0.01 a day from 90, less up to 2 of noise, kept to one decimal; by day 899 it
    // sits near 79 to 81.
    case MeasureKind::moveNumber: return std::round((90 - day * 0.01 - r * 2) * 10) / 10;
    // Gives one of 20, 40, 60, 80 or 100.
    case MeasureKind::howItFeels: return 20 * (1 + std::floor(r * 5));
    // Done on about one day in fifty.
    case MeasureKind::doneOrNot: return r < 0.02 ? 1 : 0;
  }
  return 0;
}

}  // namespace

Plan heavyPlan(const DateKey& today) {
  // The fixed seed, together with the fixed loop order, makes the whole plan repeatable.
  Mulberry32 random = seededRandom(20261012);
  const DateKey first = addDays(today, -(kDays - 1));
  const Time start = noonOf(first);

  Plan plan;
  plan.updatedAt = noonOf(today);
  plan.profile.name = "Heavy";
  plan.profile.mission = "To keep years of check-ins and still answer at once.";
  plan.profile.vision = "A plan near the storage limit.";
  plan.profile.onboardingDone = true;
  plan.profile.createdAt = start;

  int serial = 0;
  for (ScorecardId scorecard : kScorecardIds) {
    for (int rank = 1; rank <= kGoalsPerScorecard; ++rank, ++serial) {
      Goal goal;
      goal.id = "g" + std::to_string(100000 + serial);
      goal.scorecardId = scorecard;
      goal.area = "Area";
      goal.name = "Goal " + std::to_string(serial + 1);
      goal.want = "Keep going";
      goal.why = "Because it matters";
      goal.startDate = first;
      goal.endDate = addDays(today, 90);
      goal.rhythm = Rhythm::daily;
      goal.rank = rank;
      // One millisecond apart, so goals sort by creation in serial order.
      goal.createdAt = start + serial;
      for (int n = 0; n < kMeasuresPerGoal; ++n)
        plan.measures.push_back(measureFor(goal, n, kKinds[(serial + n * 3) % 6]));
      plan.goals.push_back(std::move(goal));
    }
  }

  // Reserves measures times days entries up front, so the vector never regrows while filling.
  plan.checkIns.reserve(plan.measures.size() * kDays);
  int count = 0;
  // Days are the outer loop, so check-ins are stored oldest first, and within a day in measure
  // order.
  for (int day = 0; day < kDays; ++day) {
    const DateKey date = addDays(first, day);
    for (const Measure& measure : plan.measures) {
      CheckIn checkIn;
      checkIn.id = "c" + std::to_string(1000000 + count++);
      checkIn.measureId = measure.id;
      checkIn.date = date;
      checkIn.value = valueFor(measure.kind, day, random);
      // count has already been stepped by the id line, so the first check-in lands one minute
      // after noon; times wrap every 600 minutes.
      checkIn.at = noonOf(date) + 60000.0 * (count % 600);
      plan.checkIns.push_back(std::move(checkIn));
    }
  }
  return plan;
}

}  // namespace lumaro
