/*
 * Writes a built GoalView, and the results of the three form checks, as JSON objects through
 * JsonWriter. writeGoal emits the top-level keys by calling one helper per page section, and each
 * helper writes its own key and then its value, so call order alone decides key order. Optional
 * sections such as notice, change, trend and calendar get an explicit null after their key, while
 * optional strings and numbers go through optionalMember and optionalNumberMember. Enums become
 * names through nameOf, faceName and the local name helpers.
 */
#include "views/goal_json.h"

#include "plan/names.h"
#include "views/goal_route_json.h"
#include "views/reading_json.h"

namespace lumaro {
namespace {

// Shared by the where section and the settings section; each chip is written as its scorecard's
// name and its text.
void scorecardChips(JsonWriter& out, std::string_view name, const std::vector<GoalScorecardChip>& chips) {
  out.key(name);
  out.startArray();
  for (const GoalScorecardChip& chip : chips) {
    out.startObject();
    member(out, "id", nameOf(chip.id));
    member(out, "text", chip.text);
    out.endObject();
  }
  out.endArray();
}

// Only reached for a present direction from writeWays; any value other than up or down is written
// as level.
std::string_view trendName(std::optional<Trend> trend) {
  if (!trend) return "";
  return *trend == Trend::up ? "up" : *trend == Trend::down ? "down" : "level";
}

// Every ValueFormat has a case, and number breaks out to the shared return below.
std::string_view formatName(ValueFormat format) {
  switch (format) {
    case ValueFormat::whole: return "whole";
    case ValueFormat::feeling: return "feeling";
    case ValueFormat::money: return "money";
    case ValueFormat::number: break;
  }
  return "number";
}

void writeWhere(JsonWriter& out, const GoalWhere& where) {
  out.key("where");
  out.startObject();
  member(out, "scorecardId", nameOf(where.scorecardId));
  member(out, "scorecardName", where.scorecardName);
  member(out, "area", where.area);
  optionalMember(out, "rank", where.rank);
  scorecardChips(out, "alsoIn", where.alsoIn);
  out.endObject();
}

// The key is written before the check so a goal with no notice still carries notice as null;
// returning out.null() writes that null and ends the function.
void writeNotice(JsonWriter& out, const std::optional<GoalNotice>& notice) {
  out.key("notice");
  if (!notice) return out.null();
  out.startObject();
  member(out, "desk", notice->desk);
  member(out, "phone", notice->phone);
  member(out, "refused", notice->refused);
  out.endObject();
}

// The reading goes through writeReading, which the ways rows share; change is a nested object with
// level and words, or null.
void writePace(JsonWriter& out, const GoalPaceCard& pace) {
  out.key("pace");
  out.startObject();
  out.key("reading");
  writeReading(out, pace.reading);
  member(out, "headline", pace.headline);
  flagMember(out, "showStatus", pace.showStatus);
  optionalMember(out, "soFar", pace.soFar);
  out.key("change");
  if (pace.change) {
    out.startObject();
    flagMember(out, "level", pace.change->level);
    member(out, "words", pace.change->words);
    out.endObject();
  } else {
    out.null();
  }
  optionalMember(out, "detail", pace.detail);
  numberMember(out, "daysLeft", pace.daysLeft);
  numberMember(out, "totalDays", pace.totalDays);
  member(out, "ends", pace.ends);
  optionalMember(out, "want", pace.want);
  optionalMember(out, "why", pace.why);
  member(out, "checkIn", pace.checkIn);
  out.endObject();
}

// Written without a key, as one element of the charts array. The scale is flattened into sibling
// min and max numbers rather than a nested object, and format is written by its name.
void writeChart(JsonWriter& out, const GoalChart& chart) {
  out.startObject();
  member(out, "measureId", chart.measureId);
  member(out, "role", nameOf(chart.role));
  member(out, "kind", nameOf(chart.kind));
  member(out, "label", chart.label);
  member(out, "phrase", chart.phrase);
  optionalMember(out, "doneOn", chart.doneOn);
  optionalMember(out, "notDone", chart.notDone);
  out.key("series");
  out.startArray();
  for (const GoalChartSeries& series : chart.series) {
    out.startObject();
    member(out, "id", series.id);
    member(out, "name", series.name);
    numbersMember(out, "values", series.values);
    member(out, "tone", series.tone);
    flagMember(out, "dashed", series.dashed);
    flagMember(out, "fill", series.fill);
    out.endObject();
  }
  out.endArray();
  numberMember(out, "height", chart.height);
  numberMember(out, "min", chart.scale.min);
  numberMember(out, "max", chart.scale.max);
  numberMember(out, "target", chart.target);
  member(out, "format", formatName(chart.format));
  member(out, "unit", chart.unit);
  member(out, "description", chart.description);
  optionalMember(out, "empty", chart.empty);
  out.endObject();
}

// The shared week labels are written once, before the charts array, rather than inside each chart.
void writeProgress(JsonWriter& out, const GoalProgress& progress) {
  out.key("progress");
  out.startObject();
  member(out, "note", progress.note);
  textsMember(out, "labels", progress.labels);
  out.key("charts");
  out.startArray();
  for (const GoalChart& chart : progress.charts) writeChart(out, chart);
  out.endArray();
  out.endObject();
}

// Trend is null when a row has none; when present, direction and good are each null on their own
// when unknown, so the page can tell a missing reading from a known level or a known bad trend.
void writeWays(JsonWriter& out, const GoalWays& ways) {
  out.key("ways");
  out.startObject();
  member(out, "lastWeek", ways.lastWeek);
  out.key("rows");
  out.startArray();
  for (const GoalWay& row : ways.rows) {
    out.startObject();
    member(out, "measureId", row.measureId);
    member(out, "role", nameOf(row.role));
    member(out, "kind", nameOf(row.kind));
    member(out, "label", row.label);
    member(out, "badge", row.badge);
    out.key("reading");
    writeReading(out, row.reading);
    member(out, "phrase", row.phrase);
    member(out, "lastTitle", row.lastTitle);
    member(out, "last", row.last);
    out.key("trend");
    if (row.trend) {
      out.startObject();
      out.key("direction");
      if (row.trend->direction) out.string(trendName(row.trend->direction));
      else out.null();
      out.key("good");
      if (row.trend->good) out.boolean(*row.trend->good);
      else out.null();
      out.endObject();
    } else {
      out.null();
    }
    optionalMember(out, "thisWeek", row.thisWeek);
    out.endObject();
  }
  out.endArray();
  out.endObject();
}

// Writes the given facts under the given key; here only the calendar's facts use it.
void writeFacts(JsonWriter& out, std::string_view name, const std::vector<GoalFact>& facts) {
  out.key(name);
  out.startArray();
  for (const GoalFact& fact : facts) {
    out.startObject();
    member(out, "title", fact.title);
    member(out, "text", fact.text);
    out.endObject();
  }
  out.endArray();
}

// Days are nested under their week objects in the order the weeks were built, and each day's shade
// goes through optionalNumberMember.
void writeCalendar(JsonWriter& out, const std::optional<GoalCalendar>& calendar) {
  out.key("calendar");
  if (!calendar) return out.null();
  out.startObject();
  member(out, "measureId", calendar->measureId);
  member(out, "weeksText", calendar->weeksText);
  member(out, "description", calendar->description);
  out.key("weeks");
  out.startArray();
  for (const GoalCalendarWeek& week : calendar->weeks) {
    out.startObject();
    member(out, "label", week.label);
    out.key("days");
    out.startArray();
    for (const GoalCalendarDay& day : week.days) {
      out.startObject();
      member(out, "date", day.date);
      optionalNumberMember(out, "value", day.value);
      member(out, "title", day.title);
      flagMember(out, "future", day.future);
      out.endObject();
    }
    out.endArray();
    out.endObject();
  }
  out.endArray();
  member(out, "from", calendar->from);
  member(out, "to", calendar->to);
  writeFacts(out, "facts", calendar->facts);
  member(out, "checkInFact", calendar->checkInFact);
  optionalMember(out, "streak", calendar->streak);
  textsMember(out, "key", calendar->key);
  out.endObject();
}

// Takes the whole view because it writes two top-level keys, actions and actionIdeas, into the
// object writeGoal has open.
void writeActions(JsonWriter& out, const GoalView& view) {
  out.key("actions");
  out.startArray();
  for (const GoalActionRow& row : view.actions) {
    out.startObject();
    member(out, "actionId", row.actionId);
    member(out, "text", row.text);
    member(out, "kind", nameOf(row.kind));
    flagMember(out, "checked", row.checked);
    member(out, "spoken", row.spoken);
    member(out, "line", row.line);
    optionalMember(out, "note", row.note);
    optionalMember(out, "link", row.link);
    optionalMember(out, "host", row.host);
    out.endObject();
  }
  out.endArray();
  textsMember(out, "actionIdeas", view.actionIdeas);
}

// Used for both directions of helping, under helps and under helpedBy.
void writeChips(JsonWriter& out, std::string_view name, const std::vector<GoalHelpChip>& chips) {
  out.key(name);
  out.startArray();
  for (const GoalHelpChip& chip : chips) {
    out.startObject();
    member(out, "goalId", chip.goalId);
    member(out, "name", chip.name);
    flagMember(out, "pressed", chip.pressed);
    out.endObject();
  }
  out.endArray();
}

void writeConnections(JsonWriter& out, const GoalConnections& connections) {
  out.key("connections");
  out.startObject();
  member(out, "state", connections.state);
  optionalMember(out, "note", connections.note);
  member(out, "groupLabel", connections.groupLabel);
  writeChips(out, "helps", connections.helps);
  writeChips(out, "helpedBy", connections.helpedBy);
  optionalMember(out, "supports", connections.supports);
  out.endObject();
}

// Mood is the entry's number or null, while moodFace is always written by its name.
void writeJournal(JsonWriter& out, const std::vector<GoalJournalEntry>& journal) {
  out.key("journal");
  out.startArray();
  for (const GoalJournalEntry& entry : journal) {
    out.startObject();
    member(out, "entryId", entry.entryId);
    out.key("mood");
    if (entry.mood) out.number(*entry.mood);
    else out.null();
    member(out, "moodFace", faceName(entry.moodFace));
    optionalMember(out, "moodTitle", entry.moodTitle);
    optionalMember(out, "felt", entry.felt);
    member(out, "day", entry.day);
    member(out, "text", entry.text);
    optionalMember(out, "link", entry.link);
    optionalMember(out, "host", entry.host);
    out.endObject();
  }
  out.endArray();
}

// The score may be null for the week as a whole and for each row, while weight is always written
// as a number.
void writeWhy(JsonWriter& out, const GoalWhy& why) {
  out.key("why");
  out.startObject();
  member(out, "week", why.week);
  optionalNumberMember(out, "score", why.score);
  member(out, "summary", why.summary);
  member(out, "business", why.business);
  out.key("rows");
  out.startArray();
  for (const GoalWhyRow& row : why.rows) {
    out.startObject();
    member(out, "measureId", row.measureId);
    member(out, "label", row.label);
    member(out, "result", row.result);
    optionalNumberMember(out, "score", row.score);
    member(out, "scoreText", row.scoreText);
    numberMember(out, "weight", row.weight);
    member(out, "everyday", row.everyday);
    member(out, "business", row.business);
    out.endObject();
  }
  out.endArray();
  out.endObject();
}

// Like writeActions, this writes two top-level keys, settings and then moveDate, and each move
// choice keeps its week count beside its label and date.
void writeSettings(JsonWriter& out, const GoalView& view) {
  const GoalSettingsFacts& s = view.settings;
  out.key("settings");
  out.startObject();
  member(out, "subtitle", s.subtitle);
  textsMember(out, "areas", s.areas);
  member(out, "homeName", s.homeName);
  member(out, "homeChip", s.homeChip);
  scorecardChips(out, "others", s.others);
  member(out, "alsoHint", s.alsoHint);
  member(out, "stands", s.stands);
  member(out, "refused", s.refused);
  out.endObject();

  out.key("moveDate");
  out.startObject();
  member(out, "subtitle", view.moveDate.subtitle);
  member(out, "start", view.moveDate.start);
  out.key("choices");
  out.startArray();
  for (const MoveDateChoice& choice : view.moveDate.choices) {
    out.startObject();
    numberMember(out, "weeks", choice.weeks);
    member(out, "label", choice.label);
    member(out, "date", choice.date);
    out.endObject();
  }
  out.endArray();
  out.endObject();
}

}  // namespace

// A view that was not found gets only found and goalId, so a reader must check found before using
// any other key. The evaluate and adjust parts go through the shared route writers, which take
// their key names.
void writeGoal(JsonWriter& out, const GoalView& view) {
  out.startObject();
  flagMember(out, "found", view.found);
  member(out, "goalId", view.goalId);
  if (!view.found) {
    out.endObject();
    return;
  }
  member(out, "name", view.name);
  member(out, "state", nameOf(view.state));
  flagMember(out, "ended", view.ended);
  flagMember(out, "activeFull", view.activeFull);
  writeWhere(out, view.where);
  writeNotice(out, view.notice);
  optionalMember(out, "checkInMeasureId", view.checkInMeasureId);
  writePace(out, view.pace);
  flagMember(out, "timeToEvaluate", view.timeToEvaluate);
  flagMember(out, "adjustRoute", view.adjustRoute);
  optionalMember(out, "lowerTargetMeasureId", view.lowerTargetMeasureId);
  writeGoalEvaluate(out, "evaluate", view.evaluate);
  writeGoalAdjust(out, "adjust", view.adjust);
  flagMember(out, "hasMeasures", view.hasMeasures);
  writeProgress(out, view.progress);
  writeWays(out, view.ways);
  writeCalendar(out, view.calendar);
  writeActions(out, view);
  writeConnections(out, view.connections);
  writeJournal(out, view.journal);
  writeWhy(out, view.why);
  writeSettings(out, view);
  out.endObject();
}

// Each of the three check writers produces one standalone object of its three optional fields
// through optionalMember.
void writeGoalSettingsCheck(JsonWriter& out, const GoalSettingsCheck& check) {
  out.startObject();
  optionalMember(out, "name", check.name);
  optionalMember(out, "endDate", check.endDate);
  optionalMember(out, "endHint", check.endHint);
  out.endObject();
}

void writeMoveDateCheck(JsonWriter& out, const MoveDateCheck& check) {
  out.startObject();
  optionalMember(out, "problem", check.problem);
  optionalMember(out, "hint", check.hint);
  optionalMember(out, "moved", check.moved);
  out.endObject();
}

void writeActionCheck(JsonWriter& out, const ActionCheck& check) {
  out.startObject();
  optionalMember(out, "text", check.text);
  optionalMember(out, "link", check.link);
  optionalMember(out, "href", check.href);
  out.endObject();
}

}  // namespace lumaro
