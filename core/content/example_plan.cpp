/*
 * Builds the example plan from the sample goal table. For each sample goal it adds the goal, its
 * actions and its measures with their generated check-ins, then adds the rest of the example life
 * and marks the plan as a sample. A single seeded draw source is threaded through every step in
 * goal order. Reordering the calls or the samples therefore changes every later draw and the
 * plan's content.
 */
#include "content/example_plan.h"

#include "content/example_plan_parts.h"
#include "plan/plan_facts.h"
#include "scoring/calendar.h"

namespace lumaro {
namespace {

constexpr Time kDay = 86'400'000;
// Fixed so that the example reads the same on every start of the same day.
constexpr double kSampleSeed = 20261012;

std::string goalIdOf(std::string_view key) { return "sg-" + std::string(key); }

// Dates count back from this week's Monday. With startedWeeksAgo 26 and weeks 14, startDate is 182
// days before the Monday and endDate is 98 days after startDate. The helps keys become the same
// "sg-" ids that goals receive.
Goal goalFrom(const SampleGoal& sample, int rank, const WeekKey& monday, Time now) {
  Goal goal;
  goal.id = goalIdOf(sample.key);
  goal.scorecardId = sample.scorecardId;
  goal.alsoIn = sample.alsoIn;
  goal.area = sample.area;
  goal.name = sample.name;
  goal.want = sample.want;
  goal.why = sample.why;
  goal.rhythm = sample.rhythm;
  goal.startDate = addDays(monday, -7 * sample.startedWeeksAgo);
  goal.endDate = addDays(goal.startDate, 7 * sample.weeks);
  goal.rank = rank;
  goal.state = GoalState::active;
  if (!sample.libraryId.empty()) goal.libraryId = std::string(sample.libraryId);
  if (!sample.helps.empty()) {
    goal.helps.emplace();
    for (std::string_view key : sample.helps) goal.helps->push_back(goalIdOf(key));
  }
  // createdAt is anchored on now in milliseconds, while startDate is anchored on Monday, so the
  // two can differ by part of a week.
  goal.createdAt = now - sample.startedWeeksAgo * 7 * kDay;
  return goal;
}

// Ids are "sa-<key>-<index>", and the index doubles as the order. A done task gets one done date,
// three days after the goal began. An undone habit takes two draws and keeps yesterday and the day
// before, each only when its draw exceeds 0.35. Tasks take no draws.
void addActions(Plan& plan, const SampleGoal& sample, const Goal& goal, const DateKey& today,
                Time now, SampleDraws& draws) {
  for (std::size_t k = 0; k < sample.actions.size(); ++k) {
    const SampleAction& template_ = sample.actions[k];
    MeAction action;
    action.id = "sa-" + std::string(sample.key) + "-" + std::to_string(k);
    action.goalId = goal.id;
    action.text = template_.text;
    action.kind = template_.kind;
    action.repeat = template_.repeat;
    action.order = static_cast<double>(k);
    action.createdAt = now;
    action.done = template_.done;
    if (template_.done) {
      action.doneDates = {addDays(goal.startDate, 3)};
    } else if (template_.kind == ActionKind::habit) {
      for (int daysAgo : {1, 2}) {
        if (draws.draw() > 0.35) action.doneDates.push_back(addDays(today, -daysAgo));
      }
    }
    plan.actions.push_back(std::move(action));
  }
}

void addMeasures(Plan& plan, const SampleGoal& sample, const Goal& goal, const DateKey& today,
                 Time now, SampleDraws& draws) {
  for (std::size_t k = 0; k < sample.measures.size(); ++k) {
    const SampleMeasure& shape = sample.measures[k];
    Measure measure;
    measure.id = "sm-" + std::string(sample.key) + "-" + std::to_string(k);
    measure.goalId = goal.id;
    measure.kind = shape.kind;
    measure.role = shape.role;
    measure.label = shape.label;
    measure.unit = shape.unit;
    measure.period = shape.period;
    measure.target = shape.target;
    measure.start = shape.start;
    addSampleCheckIns(measure, shape, sample.startedWeeksAgo, today, now, draws, plan.checkIns);
    plan.measures.push_back(std::move(measure));
  }
}

}  // namespace

Plan buildSamplePlan(const DateKey& today, Time now) {
  Plan plan = emptyPlan(now);
  const WeekKey monday = weekOf(today);
  SampleDraws draws{seededRandom(kSampleSeed)};

  // Counts goals per scorecard, so ranks restart at 1 in each scorecard and follow table order.
  // The indexing assumes the scorecard values run from 0 to 3.
  int placed[4] = {0, 0, 0, 0};
  for (const SampleGoal& sample : sampleGoals()) {
    const int rank = ++placed[static_cast<int>(sample.scorecardId)];
    Goal goal = goalFrom(sample, rank, monday, now);
    addActions(plan, sample, goal, today, now, draws);
    addMeasures(plan, sample, goal, today, now, draws);
    plan.goals.push_back(std::move(goal));
  }

  // This runs after every goal exists because the Me Dos and journal notes refer to "sg-" goal
  // ids. The assessment is then cleared and updatedAt zeroed, as the header promises.
  addSampleLife(plan, today, now);
  plan.assessment.clear();
  plan.updatedAt = 0;
  plan.isSample = true;
  return plan;
}

}  // namespace lumaro
