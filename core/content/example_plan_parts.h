// The pieces the example plan is built from. Internal to content/.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "plan/ids.h"
#include "plan/records.h"

namespace lumaro {

// A way to know of an example goal, with the numbers that shape its history:
// how well it was kept at the first week (`from`) and now (`to`), 1 being
// exactly on target, and how much it wobbles from week to week (`noise`).
struct SampleMeasure {
  MeasureKind kind = MeasureKind::howOften;
  MeasureRole role = MeasureRole::doing;
  std::string_view label;
  std::string_view unit;
  Period period = Period::week;
  double target = 0;
  std::optional<double> start;
  double from = 0;
  double to = 0;
  double noise = 0.1;
};

struct SampleAction {
  std::string_view text;
  ActionKind kind = ActionKind::task;
  std::optional<Repeat> repeat;  // habits only
  bool done = false;             // a task already done
};

struct SampleGoal {
  std::string_view key;  // the goal's id is "sg-" and the key
  ScorecardId scorecardId = ScorecardId::healthy;
  std::vector<ScorecardId> alsoIn;
  std::string_view area;
  std::string_view name;
  std::string_view want;
  std::string_view why;
  Rhythm rhythm = Rhythm::weekly;
  int weeks = 12;
  int startedWeeksAgo = 0;
  std::string_view libraryId;           // empty when it did not come from the library
  std::vector<std::string_view> helps;  // keys of the goals it helps
  std::vector<SampleMeasure> measures;
  std::vector<SampleAction> actions;
};

// The twelve goals of the example plan, in the order they are built.
const std::vector<SampleGoal>& sampleGoals();

// The one generator of a build and the check-in counter shared by all goals.
struct SampleDraws {
  Mulberry32 rng;
  int checkIns = 0;

  double draw() { return rng.next(); }
  // A wobble in [-size, size): one draw.
  double noise(double size) { return (draw() * 2 - 1) * size; }
};

// Fills in the check-ins of one way to know, oldest week first, from the
// week the goal started (at most 14 weeks back) up to today.
void addSampleCheckIns(const Measure& measure, const SampleMeasure& shape, int startedWeeksAgo,
                       const DateKey& today, Time now, SampleDraws& draws,
                       std::vector<CheckIn>& checkIns);

// Jordan's Me Dos, notes, lists, keepsakes, points, reviews and profile.
void addSampleLife(Plan& plan, const DateKey& today, Time now);

}  // namespace lumaro
