// The check-in dialog's two questions: which measures it shows (asked once,
// when it opens, so a measure stays after it is checked in), and how each of
// them reads for the chosen day (asked again after every save).
#include <algorithm>
#include <cctype>
#include <cmath>

#include "api/command_args.h"
#include "api/command_groups.h"
#include "content/scorecards.h"
#include "plan/json_object.h"
#include "plan/json_writer.h"
#include "plan/names.h"
#include "scoring/scoring.h"
#include "store/list_edits.h"
#include "wording/dates.h"
#include "wording/due.h"
#include "wording/measure_words.h"
#include "wording/numbers.h"
#include "wording/pace.h"
#include "wording/quick_amounts.h"

namespace lumaro {
namespace {

constexpr const char* kNoPlan = "No plan is open.";


// Goals by scorecard, then rank, then age.
bool goalBefore(const Goal* a, const Goal* b) {
  if (a->scorecardId != b->scorecardId) return static_cast<int>(a->scorecardId) < static_cast<int>(b->scorecardId);
  if (a->rank != b->rank) return a->rank < b->rank;
  return a->createdAt < b->createdAt;
}

std::vector<const Goal*> activeGoalsInOrder(const Plan& plan) {
  std::vector<const Goal*> goals;
  for (const Goal& goal : plan.goals)
    if (goal.state == GoalState::active) goals.push_back(&goal);
  std::stable_sort(goals.begin(), goals.end(), goalBefore);
  return goals;
}

std::string lowerCased(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string capitalised(std::string text) {
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text;
}

// "today", "yesterday" or "on Jan 5".
std::string dayPhrase(const DateKey& day, const DateKey& ref) {
  const int apart = daysBetween(ref, day);
  if (apart == 0) return "today";
  if (apart == -1) return "yesterday";
  return "on " + shortDate(day);
}

// ------------------------------------------------------------ which measures

CommandResult checkInListCommand(CoreState& state, const rapidjson::Value& args, Time nowMs) {
  if (!state.open) return CommandResult::error(kNoPlan);
  Read<DateKey> today = todayArg(args, state, nowMs);
  if (!today.value) return CommandResult::error(today.problem);
  const rapidjson::Value* measureId = field(args, "measureId");
  if (measureId && !measureId->IsString() && !measureId->IsNull())
    return CommandResult::error("The argument measureId must be text.");
  const rapidjson::Value* anyway = field(args, "anyway");
  if (anyway && !anyway->IsBool()) return CommandResult::error("The argument anyway must be true or false.");
  const Plan& plan = state.open->plan;
  const ScoreIndex& index = state.open->index;
  const DateKey& ref = *today.value;

  JsonWriter out;
  out.startObject();
  const auto finish = [&out](std::string_view mode, std::string_view status,
                             const std::vector<std::string>& ids) {
    member(out, "mode", mode);
    member(out, "state", status);
    out.key("measureIds");
    out.startArray();
    for (const std::string& id : ids) out.string(id);
    out.endArray();
    out.endObject();
    return CommandResult::value(out.take());
  };

  if (measureId && measureId->IsString()) {
    const Measure* measure = findById(plan.measures, textOf(*measureId));
    if (!measure || !findById(plan.goals, measure->goalId)) return finish("single", "gone", {});
    return finish("single", "ready", {measure->id});
  }

  const std::vector<const Goal*> goals = activeGoalsInOrder(plan);
  std::vector<std::string> due;
  std::vector<std::string> every;
  for (const Goal* goal : goals)
    for (const Measure* measure : measuresOf(index, goal->id)) {
      every.push_back(measure->id);
      if (checkInDue(index, *measure, *goal, ref)) due.push_back(measure->id);
    }
  if (every.empty()) return finish("all", "noGoals", {});
  if (!due.empty()) return finish("all", "ready", due);
  if (anyway && anyway->GetBool()) return finish("all", "anyway", every);
  return finish("all", "nothingDue", {});
}

// ------------------------------------------------------------ how each reads

// The measure's amount unit as the dialog prints it beside a field.
std::string unitWord(const Measure& measure) {
  return isMoneyUnit(measure.unit) ? std::string("dollars") : std::string(trimmedUnit(measure.unit));
}

// A quick amount as its button shows it: with a dollar sign for money, a bare
// number otherwise.
std::string plusText(double amount, const Measure& measure) {
  return "+" + (isMoneyUnit(measure.unit) ? formatAmount(amount, measure.unit) : formatNumber(amount));
}

// The sum of the values checked in on `day`.
std::optional<double> dayTotal(const ScoreIndex& index, const Measure& measure, const DateKey& day) {
  const MeasureDays* days = checkInDaysOf(index, measure.id);
  if (!days) return std::nullopt;
  const auto found = std::lower_bound(days->dates.begin(), days->dates.end(), day);
  if (found == days->dates.end() || *found != day) return std::nullopt;
  double total = 0;
  for (double value : valuesOfDay(*days, static_cast<std::size_t>(found - days->dates.begin()))) total += value;
  return total;
}

std::optional<DateKey> latestDay(const ScoreIndex& index, const Measure& measure, const DateKey& ref,
                                 double* value) {
  const MeasureDays* days = checkInDaysOf(index, measure.id);
  if (!days) return std::nullopt;
  const auto after = std::upper_bound(days->dates.begin(), days->dates.end(), ref);
  if (after == days->dates.begin()) return std::nullopt;
  const std::size_t day = static_cast<std::size_t>(after - days->dates.begin()) - 1;
  const std::span<const double> values = valuesOfDay(*days, day);
  if (values.empty()) return std::nullopt;
  *value = values.back();
  return days->dates[day];
}

void writeRow(JsonWriter& out, const ScoreIndex& index, const Measure& measure, const Goal& goal,
              const DateKey& day, const DateKey& ref) {
  const MeasureView view = measureView(index, measure, goal, ref);
  const std::string phrase = dayPhrase(day, ref);
  std::string status = weekStatusText(measure, view.soFarResult);
  const MeasureDays* days = checkInDaysOf(index, measure.id);
  const bool done = days && days->firstDone.has_value();
  if (measure.kind == MeasureKind::doneOrNot && !done) {
    const Pace pace = goalPace(index, goal, ref);
    status += ", " + lowerCased(daysLeftText(pace.daysLeft, ref > goal.endDate));
  }

  out.startObject();
  member(out, "measureId", measure.id);
  member(out, "kind", nameOf(measure.kind));
  member(out, "label", measure.label);
  member(out, "unit", unitWord(measure));
  out.key("money");
  out.boolean(isMoneyUnit(measure.unit));
  member(out, "status", status);

  double latestValue = 0;
  const std::optional<DateKey> latest = latestDay(index, measure, ref, &latestValue);
  out.key("latest");
  if (measure.kind == MeasureKind::moveNumber && latest) out.number(latestValue);
  else out.null();
  optionalMember(out, "phrase",
                 measure.kind == MeasureKind::moveNumber
                     ? std::optional<std::string>(measurePhrase(measure, goal.endDate) +
                                                  (latest ? ". Last reading on " + shortDate(*latest) + "." : "."))
                     : std::nullopt);

  std::optional<std::string> total;
  const bool runningTotal = measure.kind == MeasureKind::howOften || measure.kind == MeasureKind::howMuch ||
                            measure.kind == MeasureKind::stayUnder;
  if (runningTotal && measure.period == Period::day)
    if (const std::optional<double> sum = dayTotal(index, measure, day))
      total = capitalised(phrase) + ": " + formatAmount(*sum, measure.unit);
  optionalMember(out, "dayTotal", total);

  optionalMember(out, "startsLater", day < goal.startDate
                                         ? std::optional<std::string>("This goal starts " + shortDate(goal.startDate) +
                                                                      ". Pick a later day.")
                                         : std::nullopt);
  out.key("done");
  out.boolean(measure.kind == MeasureKind::doneOrNot && done);
  // Only a reading may fall below zero.
  out.key("negative");
  out.boolean(measure.kind == MeasureKind::moveNumber);

  out.key("quick");
  out.startArray();
  if (measure.kind == MeasureKind::howMuch)
    for (double amount : quickAmounts(measure)) {
      out.startObject();
      out.key("value");
      out.number(amount);
      member(out, "text", plusText(amount, measure));
      member(out, "spoken", "Add " + formatAmount(amount, measure.unit));
      out.endObject();
    }
  out.endArray();
  out.endObject();
}

CommandResult checkInRowsCommand(CoreState& state, const rapidjson::Value& args, Time nowMs) {
  if (!state.open) return CommandResult::error(kNoPlan);
  Read<DateKey> today = todayArg(args, state, nowMs);
  if (!today.value) return CommandResult::error(today.problem);
  const rapidjson::Value* ids = field(args, "measureIds");
  if (!ids || !ids->IsArray()) return CommandResult::error("The argument measureIds must be a list of ids.");
  for (const rapidjson::Value& id : ids->GetArray())
    if (!id.IsString()) return CommandResult::error("The argument measureIds must be a list of ids.");
  const rapidjson::Value* dayArg = field(args, "day");
  if (dayArg && (!dayArg->IsString() || !isDateKey(textOf(*dayArg))))
    return CommandResult::error("The day must be a date written as YYYY-MM-DD.");

  const Plan& plan = state.open->plan;
  const ScoreIndex& index = state.open->index;
  const DateKey& ref = *today.value;

  // The measures still in the plan, grouped by goal in the order given.
  struct Group {
    const Goal* goal;
    std::vector<const Measure*> measures;
  };
  std::vector<Group> groups;
  for (const rapidjson::Value& id : ids->GetArray()) {
    const Measure* measure = findById(plan.measures, textOf(id));
    const Goal* goal = measure ? findById(plan.goals, measure->goalId) : nullptr;
    if (!goal) continue;
    auto group = std::find_if(groups.begin(), groups.end(), [goal](const Group& g) { return g.goal == goal; });
    if (group == groups.end()) groups.push_back({goal, {measure}});
    else group->measures.push_back(measure);
  }

  // The earliest day is the earliest start of the goals shown, or today when
  // they all start later; a day outside the range moves to its nearest end.
  DateKey earliest = ref;
  for (const Group& group : groups) earliest = std::min(earliest, group.goal->startDate);
  DateKey day = dayArg ? DateKey(textOf(*dayArg)) : ref;
  day = std::clamp(day, earliest, ref);

  JsonWriter out;
  out.startObject();
  member(out, "today", ref);
  member(out, "heading", std::string(weekdayName(ref)) + ", " + shortDate(ref));
  member(out, "earliest", earliest);
  out.key("day");
  out.startObject();
  member(out, "key", day);
  member(out, "phrase", dayPhrase(day, ref));
  optionalMember(out, "savedEarlier", day < weekOf(ref)
                                          ? std::optional<std::string>("Saved for " + shortDate(day) +
                                                                       ", in an earlier week")
                                          : std::nullopt);
  out.endObject();
  out.key("faces");
  out.startArray();
  for (int level = 1; level <= 5; ++level) {
    out.startObject();
    out.key("level");
    out.number(level);
    member(out, "word", ratingWord(level));
    out.key("value");
    out.number(faceValue(level));
    out.endObject();
  }
  out.endArray();
  out.key("groups");
  out.startArray();
  for (const Group& group : groups) {
    out.startObject();
    member(out, "goalId", group.goal->id);
    member(out, "goalName", group.goal->name);
    member(out, "scorecardName", scorecardOf(plan, group.goal->scorecardId).name);
    out.key("rows");
    out.startArray();
    for (const Measure* measure : group.measures) writeRow(out, index, *measure, *group.goal, day, ref);
    out.endArray();
    out.endObject();
  }
  out.endArray();
  out.endObject();
  return CommandResult::value(out.take());
}

}  // namespace

std::span<const Command> checkInCommands() {
  static constexpr Command kCommands[] = {
      {"checkInList", checkInListCommand},
      {"checkInRows", checkInRowsCommand},
  };
  return kCommands;
}

}  // namespace lumaro
