// The words the page shows about progress, asked of the core so that the same
// thing reads the same on every page.
#include <algorithm>

#include "api/command_groups.h"
#include "content/measure_kinds.h"
#include "content/vocabulary.h"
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
#include "views/latest_check_in.h"
#include "views/reading_json.h"

namespace lumaro {
namespace {

// Writes the key, then either the value converted to double or JSON null, so the key is present in
// both cases; writePace uses it for days and progress.
template <typename Number>
void optionalNumber(JsonWriter& out, std::string_view name, const std::optional<Number>& value) {
  out.key(name);
  if (value) out.number(static_cast<double>(*value));
  else out.null();
}

// ------------------------------------------------------------ vocabulary

CommandResult vocabularyCommand(CoreState&, Args&, Time) {
  // Builds one object from fixed tables, with the arrays terms, kinds, rhythms, periods and
  // ratings. It uses neither state nor arguments, so it needs no open plan.
  JsonWriter out;
  out.startObject();
  out.key("terms");
  out.startArray();
  for (const VocabularyTerm& term : vocabulary()) {
    out.startObject();
    member(out, "key", term.key);
    member(out, "everyday", term.everyday);
    member(out, "business", term.business);
    member(out, "explain", term.explain);
    member(out, "example", term.example);
    out.endObject();
  }
  out.endArray();
  out.key("kinds");
  out.startArray();
  for (const MeasureKindInfo& kind : measureKinds()) {
    out.startObject();
    member(out, "kind", nameOf(kind.kind));
    member(out, "name", kind.name);
    member(out, "prompt", kind.prompt);
    member(out, "hint", kind.hint);
    out.key("draft");
    out.startObject();
    member(out, "unit", kind.draft.unit);
    member(out, "period", nameOf(kind.draft.period));
    member(out, "target", kind.draft.target);
    member(out, "start", kind.draft.start);
    out.endObject();
    out.endObject();
  }
  out.endArray();
  out.key("rhythms");
  out.startArray();
  for (const RhythmInfo& rhythm : rhythms()) {
    out.startObject();
    member(out, "rhythm", nameOf(rhythm.rhythm));
    member(out, "label", rhythm.label);
    out.endObject();
  }
  out.endArray();
  out.key("periods");
  out.startArray();
  for (const EvaluatePeriod& period : evaluatePeriods()) {
    out.startObject();
    out.key("weeks");
    out.number(period.weeks);
    member(out, "label", period.label);
    out.endObject();
  }
  out.endArray();
  out.key("ratings");
  out.startArray();
  // Ratings are the words for levels 1 to 5 in order, so array index i holds the word for level i
  // + 1.
  for (int level = 1; level <= 5; ++level) out.string(ratingWord(level));
  out.endArray();
  out.endObject();
  return CommandResult::value(out.take());
}

// ------------------------------------------------------------ the open plan


void writeDate(JsonWriter& out, const DateKey& key, const DateKey& ref) {
  // Every date goes out as the same object: the raw key, short and long forms, the weekday, a
  // label relative to ref, and the label of its week. The relative label is the only field that
  // depends on ref.
  out.startObject();
  member(out, "key", key);
  member(out, "short", shortDate(key));
  member(out, "long", longDate(key));
  member(out, "weekday", weekdayName(key));
  member(out, "relative", relativeDay(key, ref));
  member(out, "week", weekLabel(weekOf(key)));
  out.endObject();
}

// Shared by goalWords, measureWords and dueCheckIns so a measure reads the same everywhere. Every
// judgement in it (view, due, latest check-in) is made as of ref.
void writeMeasureWords(JsonWriter& out, const ScoreIndex& index, const Measure& measure,
                       const Goal& goal, const DateKey& ref) {
  const MeasureView view = measureView(index, measure, goal, ref);
  out.startObject();
  member(out, "measureId", measure.id);
  member(out, "goalId", measure.goalId);
  member(out, "kind", nameOf(measure.kind));
  member(out, "target", measurePhrase(measure, goal.endDate));
  out.key("due");
  out.boolean(checkInDue(index, measure, goal, ref));
  // latest is an object with its date, relative day and value, or null when latestCheckIn finds
  // nothing as of ref. latestText receives the same value or nullopt, so readingText also handles
  // the no-check-in case.
  const std::optional<LatestCheckIn> latest = latestCheckIn(index, measure.id, ref);
  out.key("latest");
  if (latest) {
    out.startObject();
    member(out, "date", latest->date);
    member(out, "day", relativeDay(latest->date, ref));
    out.key("value");
    out.number(latest->value);
    out.endObject();
  } else {
    out.null();
  }
  member(out, "latestText",
         readingText(measure, latest ? std::optional<double>(latest->value) : std::nullopt));
  member(out, "weekStatus", weekStatusText(measure, view.soFarResult));
  out.key("reading");
  writeReading(out, readingOf(view));
  out.endObject();
}

// days and progress may be null, and daysLeft, totalDays and elapsed are always numbers. firstWeek
// is omitted entirely when pace has none, so its absence, not null, marks it unset.
void writePace(JsonWriter& out, const Pace& pace) {
  out.startObject();
  member(out, "status", nameOf(pace.status));
  optionalNumber(out, "days", pace.days);
  optionalNumber(out, "progress", pace.progress);
  out.key("daysLeft");
  out.number(pace.daysLeft);
  out.key("totalDays");
  out.number(pace.totalDays);
  out.key("elapsed");
  out.number(pace.elapsed);
  if (pace.firstWeek) {
    out.key("firstWeek");
    out.boolean(*pace.firstWeek);
  }
  out.endObject();
}

// Fails with a message naming the id when no goal in the open plan matches goalId. All wording
// after that is judged against call.today.
CommandResult goalWordsCommand(OnOpenPlan& call, Args& args) {
  const std::string id = args.text("goalId");
  if (!args.ok()) return CommandResult::error(args);
  const ScoreIndex& index = call.open.index;
  const Goal* goal = findById(call.open.plan.goals, id);
  if (!goal) return CommandResult::error("The plan has no goal with the id " + id + ".");
  const DateKey& ref = call.today;

  const Pace pace = goalPace(index, *goal, ref);
  // ended holds only when ref compares after the end date, so on the end day itself the goal is
  // still running. daysLeftText gets this flag beside pace.daysLeft.
  const bool ended = ref > goal->endDate;
  JsonWriter out;
  out.startObject();
  member(out, "goalId", goal->id);
  member(out, "today", ref);
  out.key("pace");
  writePace(out, pace);
  member(out, "paceText", paceText(pace));
  out.key("ended");
  out.boolean(ended);
  member(out, "daysLeftText", daysLeftText(pace.daysLeft, ended));
  out.key("startDate");
  writeDate(out, goal->startDate, ref);
  out.key("endDate");
  writeDate(out, goal->endDate, ref);
  member(out, "rhythm", rhythmLabel(goal->rhythm));
  out.key("reading");
  writeReading(out, readingOf(goalView(index, *goal, ref)));
  out.key("measures");
  out.startArray();
  // Measures come out in the order measuresOf returns for this goal's id.
  for (const Measure* measure : measuresOf(index, goal->id))
    writeMeasureWords(out, index, *measure, *goal, ref);
  out.endArray();
  out.endObject();
  return CommandResult::value(out.take());
}

// Two separate failures, each with its own message: a measureId matching no measure, and a measure
// whose goalId matches no goal in the plan.
CommandResult measureWordsCommand(OnOpenPlan& call, Args& args) {
  const std::string id = args.text("measureId");
  if (!args.ok()) return CommandResult::error(args);
  const Plan& plan = call.open.plan;
  const Measure* measure = findById(plan.measures, id);
  if (!measure) return CommandResult::error("The plan has no measure with the id " + id + ".");
  const Goal* goal = findById(plan.goals, measure->goalId);
  if (!goal) return CommandResult::error("The measure " + measure->id + " belongs to no goal.");
  return written([&](JsonWriter& out) { writeMeasureWords(out, call.open.index, *measure, *goal, call.today); });
}

// today goes first, followed by only the due measures, in plan order.
CommandResult dueCheckInsCommand(OnOpenPlan& call, Args&) {
  const Plan& plan = call.open.plan;
  const ScoreIndex& index = call.open.index;
  const DateKey& ref = call.today;
  JsonWriter out;
  out.startObject();
  out.key("today");
  // today is written relative to itself, so its relative label is measured from the same day.
  writeDate(out, ref, ref);
  out.key("measures");
  out.startArray();
  for (const Measure& measure : plan.measures) {
    // A measure whose goal is missing is skipped rather than failing the command. Only measures
    // for which checkInDue holds today are written.
    const Goal* goal = findById(plan.goals, measure.goalId);
    if (goal && checkInDue(index, measure, *goal, ref))
      writeMeasureWords(out, index, measure, *goal, ref);
  }
  out.endArray();
  out.endObject();
  return CommandResult::value(out.take());
}

// Ranks the plan's meDos using the goal ids that behindGoalIds reports for today, and writes them
// in the order rankMeDos returns.
CommandResult toDoForMeCommand(OnOpenPlan& call, Args&) {
  const DateKey& ref = call.today;
  const std::vector<RankedMeDo> ranked = rankMeDos(call.open.plan.meDos, behindGoalIds(call.open.index, ref), ref);
  JsonWriter out;
  out.startArray();
  for (const RankedMeDo& entry : ranked) {
    out.startObject();
    member(out, "meDoId", entry.meDo->id);
    out.key("urgency");
    out.number(entry.urgency);
    out.key("reason");
    // reason and reasonLabel are both null together when the entry has no reason. due is null when
    // the meDo has no due date.
    if (entry.reason) out.string(nameOf(*entry.reason));
    else out.null();
    out.key("reasonLabel");
    if (entry.reason) out.string(dueReasonLabel(*entry.reason));
    else out.null();
    out.key("due");
    if (entry.meDo->due) writeDate(out, *entry.meDo->due, ref);
    else out.null();
    out.endObject();
  }
  out.endArray();
  return CommandResult::value(out.take());
}

// Needs no open plan. Both today and the dates list are read before a single ok check, so a
// failure in either returns the error. Each date is then written relative to today, in input
// order.
CommandResult dateWordsCommand(CoreState& state, Args& args, Time nowMs) {
  const DateKey today = args.today(state, nowMs);
  const std::vector<DateKey> dates = args.dates("dates");
  if (!args.ok()) return CommandResult::error(args);
  return written([&](JsonWriter& out) {
    out.startArray();
    for (const DateKey& date : dates) writeDate(out, date, today);
    out.endArray();
  });
}

}  // namespace

// Handlers wrapped in onOpenPlan receive an OnOpenPlan call that carries the open plan, its score
// index and today. vocabulary and dateWords instead take the raw state, arguments and time.
std::span<const Command> wordingCommands() {
  static constexpr Command kCommands[] = {
      {"vocabulary", vocabularyCommand},
      {"goalWords", onOpenPlan<goalWordsCommand>},
      {"measureWords", onOpenPlan<measureWordsCommand>},
      {"dueCheckIns", onOpenPlan<dueCheckInsCommand>},
      {"toDoForMe", onOpenPlan<toDoForMeCommand>},
      {"dateWords", dateWordsCommand},
  };
  return kCommands;
}

}  // namespace lumaro
