/*
 * Builds the check-ins and goals CSV texts for a plan: the byte-order mark, a header row, then one
 * CsvRow per record. Records are joined by id through maps of pointers into the plan, so the plan
 * must outlive each call and must not change during it. A missing goal or measure gives empty
 * cells rather than an error. Rows are pointer lists sorted with stable_sort, so ties keep their
 * plan order.
 */
#include "files/plan_csv.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "content/measure_kinds.h"
#include "content/scorecards.h"
#include "files/csv_cells.h"
#include "plan/names.h"
#include "scoring/faces.h"
#include "scoring/rounding.h"
#include "scoring/views.h"
#include "wording/measure_words.h"
#include "wording/numbers.h"

namespace lumaro {
namespace {

// Records by id; the first of a repeated id counts, as the store's
// operations take it.
template <typename Record>
std::unordered_map<std::string_view, const Record*> byId(const std::vector<Record>& records) {
  // The keys view the records' own ids, so they stay valid only while the vector is unchanged.
  std::unordered_map<std::string_view, const Record*> found;
  // emplace leaves an existing key alone, which is what keeps the first record of a repeated id.
  for (const Record& record : records) found.emplace(record.id, &record);
  return found;
}

// Gives null for an unknown id; the callers turn that into empty cells.
template <typename Record>
const Record* lookUp(const std::unordered_map<std::string_view, const Record*>& records, std::string_view id) {
  auto it = records.find(id);
  return it == records.end() ? nullptr : it->second;
}

void header(std::string& out, std::initializer_list<std::string_view> names) {
  CsvRow row(out);
  for (std::string_view name : names) row.text(name);
  row.end();
}

std::string_view roleWords(MeasureRole role) { return role == MeasureRole::doing ? "What I do" : "What I get"; }

// The In words cell by kind. How it feels goes through feelingWord (80 gives Good, 20 Rough in the
// tests), done or not counts 1 and above as Done, and any other kind is the amount with its unit.
std::string inWords(const Measure& measure, double value) {
  switch (measure.kind) {
    case MeasureKind::howItFeels:
      return std::string(feelingWord(value));
    case MeasureKind::doneOrNot:
      return value >= 1 ? "Done" : "Not done";
    default:
      return formatAmount(value, measure.unit);
  }
}

// Reached only for a value outside the three named states, which then gives an empty cell.
std::string_view stateWord(GoalState state) {
  switch (state) {
    case GoalState::active:
      return "Active";
    case GoalState::later:
      return "Later";
    case GoalState::done:
      return "Done";
  }
  return "";
}

// Joins one text per measure with "; " in the order given; an empty list gives an empty cell.
template <typename Each>
std::string joined(const std::vector<const Measure*>& measures, Each each) {
  std::string out;
  for (const Measure* measure : measures) {
    if (!out.empty()) out.append("; ");
    out.append(each(*measure));
  }
  return out;
}

}  // namespace

std::string checkInsCsv(const Plan& plan) {
  std::string out(kCsvByteOrderMark);
  header(out, {"Date", "Scorecard", "Goal", "How I'll know", "Kind", "What it tracks", "Value", "Unit",
               "In words", "Note"});
  const auto goals = byId(plan.goals);
  const auto measures = byId(plan.measures);

  // Sorting pointers leaves plan.checkIns untouched.
  std::vector<const CheckIn*> rows;
  rows.reserve(plan.checkIns.size());
  for (const CheckIn& checkIn : plan.checkIns) rows.push_back(&checkIn);
  // By date, then by at; check-ins equal on both keep their plan order.
  std::stable_sort(rows.begin(), rows.end(), [](const CheckIn* a, const CheckIn* b) {
    if (a->date != b->date) return a->date < b->date;
    return a->at < b->at;
  });

  for (const CheckIn* checkIn : rows) {
    const Measure* measure = lookUp(measures, checkIn->measureId);
    // The goal is found only through the measure, so a check-in whose measure is missing loses its
    // goal cells as well.
    const Goal* goal = measure ? lookUp(goals, measure->goalId) : nullptr;
    CsvRow row(out);
    row.text(checkIn->date);
    if (goal) {
      row.text(scorecardOf(plan, goal->scorecardId).name);
      row.text(goal->name);
    } else {
      row.empty();
      row.empty();
    }
    if (measure) {
      row.text(measure->label);
      row.text(measureKindInfo(measure->kind).name);
      row.text(roleWords(measure->role));
    } else {
      row.empty();
      row.empty();
      row.empty();
    }
    // The value is written even with no measure, so the number survives a broken link.
    row.number(checkIn->value);
    if (measure) {
      row.text(measure->unit);
      row.text(inWords(*measure, checkIn->value));
    } else {
      row.empty();
      row.empty();
    }
    // A missing note becomes an empty final cell.
    row.text(checkIn->note.value_or(""));
    row.end();
  }
  return out;
}

std::string goalsCsv(const Plan& plan, const ScoreIndex& index, const DateKey& today) {
  std::string out(kCsvByteOrderMark);
  header(out, {"Scorecard", "Also in", "Area", "Goal", "What I want to do", "My why", "Start date", "End date",
               "Check-in", "Rank", "State", "How I'll know", "My target", "Score last week", "Face"});

  std::vector<const Goal*> rows;
  rows.reserve(plan.goals.size());
  for (const Goal& goal : plan.goals) rows.push_back(&goal);
  // By scorecard, then state, then rank. States compare by the text nameOf gives, not by their
  // declared order.
  std::stable_sort(rows.begin(), rows.end(), [](const Goal* a, const Goal* b) {
    if (a->scorecardId != b->scorecardId) return a->scorecardId < b->scorecardId;
    if (a->state != b->state) return nameOf(a->state) < nameOf(b->state);
    return a->rank < b->rank;
  });

  // Measures grouped by goal id, each group in plan order.
  std::unordered_map<std::string_view, std::vector<const Measure*>> measuresOfGoal;
  for (const Measure& measure : plan.measures) measuresOfGoal[measure.goalId].push_back(&measure);

  for (const Goal* goal : rows) {
    // operator[] makes an empty group for a goal with no measures, which gives empty measure
    // cells.
    const std::vector<const Measure*>& measures = measuresOfGoal[goal->id];
    std::string alsoIn;
    for (ScorecardId id : goal->alsoIn) {
      if (!alsoIn.empty()) alsoIn.append("; ");
      alsoIn.append(scorecardOf(plan, id).name);
    }
    const ScoreView view = goalView(index, *goal, today);
    std::optional<double> score;
    // A score shows only when there is one and it is not provisional; it is then rounded with
    // roundHalfUp. Otherwise the score cell is empty and the face reads No check-in yet.
    if (view.score && !view.provisional) score = roundHalfUp(*view.score);

    CsvRow row(out);
    row.text(scorecardOf(plan, goal->scorecardId).name);
    row.text(alsoIn);
    row.text(goal->area);
    row.text(goal->name);
    row.text(goal->want);
    row.text(goal->why);
    row.text(goal->startDate);
    row.text(goal->endDate);
    row.text(rhythmLabel(goal->rhythm));
    // Only an active goal shows its rank; done and later goals get an empty cell.
    if (goal->state == GoalState::active) row.number(goal->rank);
    else row.empty();
    row.text(stateWord(goal->state));
    row.text(joined(measures, [](const Measure& m) { return m.label; }));
    row.text(joined(measures, [&](const Measure& m) { return measurePhrase(m, goal->endDate); }));
    row.number(score);
    // The face comes from the rounded score, so it matches the number in the row.
    row.text(score ? faceWord(faceFor(score)) : std::string_view("No check-in yet"));
    row.end();
  }
  return out;
}

}  // namespace lumaro
