/*
 * Turns a ScorecardView into one JSON object through a JsonWriter, writing its keys in a fixed
 * order that follows the view's fields. The helpers in the anonymous namespace write the shapes
 * that repeat: a pick, a list of goals counted from elsewhere, a ranked goal row and the "why"
 * breakdown. writePick and writeOthers write their own key, while writeRow and writeWhy write only
 * a value, so their callers write the key or call them inside an array. Readings and ranking
 * announcements are written by functions declared in other views headers.
 */
#include "views/scorecard_json.h"

#include "plan/names.h"
#include "views/reading_json.h"

namespace lumaro {
namespace {

// Maps a trend to the word the JSON carries; no trend gives nullopt, so a figure's "change" goes
// through optionalMember like the view's other optional texts. The return after the switch covers
// a value outside the three listed enumerators.
std::optional<std::string> trendName(std::optional<Trend> trend) {
  if (!trend) return std::nullopt;
  switch (*trend) {
    case Trend::up: return "up";
    case Trend::down: return "down";
    case Trend::level: return "level";
  }
  return std::nullopt;
}

// Writes its key and then one value: JSON null for no pick, else an object with the goal's id,
// name and nested reading.
void writePick(JsonWriter& out, std::string_view name, const std::optional<ScorecardPick>& pick) {
  out.key(name);
  // The key is written before this check, so "best" and "attention" appear in the output even when
  // there is no pick.
  if (!pick) return out.null();
  out.startObject();
  member(out, "goalId", pick->goalId);
  member(out, "name", pick->name);
  out.key("reading");
  writeReading(out, pick->reading);
  out.endObject();
}

// Writes its key and an array with one object per goal, in the vector's order; an empty vector
// still gives the key with an empty array. The same shape serves "alsoIn", "later" and "done".
void writeOthers(JsonWriter& out, std::string_view name, const std::vector<ScorecardOtherGoal>& goals) {
  out.key(name);
  out.startArray();
  for (const ScorecardOtherGoal& goal : goals) {
    out.startObject();
    member(out, "goalId", goal.goalId);
    member(out, "name", goal.name);
    member(out, "line", goal.line);
    member(out, "makeActive", goal.makeActive);
    out.key("reading");
    writeReading(out, goal.reading);
    out.endObject();
  }
  out.endArray();
}

// Writes only the object, with no key, because each row sits inside the "goals" array.
void writeRow(JsonWriter& out, const ScorecardGoalRow& row) {
  out.startObject();
  member(out, "goalId", row.goalId);
  member(out, "name", row.name);
  member(out, "area", row.area);
  numberMember(out, "rank", row.rank);
  member(out, "rankOf", row.rankOf);
  member(out, "rankTitle", row.rankTitle);
  out.key("reading");
  writeReading(out, row.reading);
  numberMember(out, "ring", row.ring);
  member(out, "ringLabel", row.ringLabel);
  member(out, "target", row.target);
  member(out, "status", row.status);
  numberMember(out, "daysLeft", row.daysLeft);
  numberMember(out, "totalDays", row.totalDays);
  numberMember(out, "journal", row.journal);
  member(out, "journalLabel", row.journalLabel);
  member(out, "journalTitle", row.journalTitle);
  member(out, "dragLabel", row.dragLabel);
  member(out, "upLabel", row.upLabel);
  member(out, "downLabel", row.downLabel);
  out.endObject();
}

// Writes only the object; the caller has already written the "why" key. The breakdown's score and
// each row's score are optional, since a week or a goal can have no score.
void writeWhy(JsonWriter& out, const ScorecardWhy& why) {
  out.startObject();
  member(out, "week", why.week);
  optionalNumberMember(out, "score", why.score);
  member(out, "summary", why.summary);
  member(out, "business", why.business);
  optionalMember(out, "pulledDown", why.pulledDown);
  out.key("rows");
  out.startArray();
  for (const ScorecardWhyRow& row : why.rows) {
    out.startObject();
    member(out, "goalId", row.goalId);
    member(out, "name", row.name);
    optionalNumberMember(out, "score", row.score);
    member(out, "scoreText", row.scoreText);
    numberMember(out, "weight", row.weight);
    numberMember(out, "share", row.share);
    numberMember(out, "points", row.points);
    flagMember(out, "pulledDown", row.pulledDown);
    member(out, "everyday", row.everyday);
    member(out, "business", row.business);
    out.endObject();
  }
  out.endArray();
  out.endObject();
}

}  // namespace

// The view keeps its chart and effort fields flat, and this writer groups them under nested
// "chart" and "effort" objects; every other field is a top-level key.
void writeScorecard(JsonWriter& out, const ScorecardView& view) {
  out.startObject();
  member(out, "id", nameOf(view.id));
  member(out, "name", view.name);
  member(out, "title", view.title);
  member(out, "question", view.question);
  textsMember(out, "areas", view.areas);
  member(out, "hue", view.hue);
  flagMember(out, "businessTerms", view.businessTerms);
  flagMember(out, "hasGoals", view.hasGoals);
  flagMember(out, "full", view.full);
  member(out, "addFirst", view.addFirst);

  member(out, "scoreLabel", view.scoreLabel);
  out.key("reading");
  writeReading(out, view.reading);
  optionalMember(out, "meaning", view.meaning);
  optionalMember(out, "sentence", view.sentence);
  flagMember(out, "adjust", view.adjust);
  writePick(out, "best", view.best);
  writePick(out, "attention", view.attention);

  out.key("figures");
  out.startArray();
  for (const ScorecardFigure& figure : view.figures) {
    out.startObject();
    member(out, "label", figure.label);
    member(out, "value", figure.value);
    member(out, "before", figure.before);
    // The figure's trend is stored as an enum and written as its word through trendName.
    optionalMember(out, "change", trendName(figure.change));
    optionalMember(out, "changeText", figure.changeText);
    out.endObject();
  }
  out.endArray();

  member(out, "goalsTitle", view.goalsTitle);
  member(out, "goalsCount", view.goalsCount);
  optionalMember(out, "onlyAlso", view.onlyAlso);
  optionalMember(out, "hint", view.hint);
  out.key("goals");
  out.startArray();
  for (const ScorecardGoalRow& row : view.goals) writeRow(out, row);
  out.endArray();
  writeOthers(out, "alsoIn", view.alsoIn);

  // Only the key is written here; writeRankingAnnouncements supplies its value.
  out.key("announce");
  writeRankingAnnouncements(out, view.announce);

  // The chart fields (chartEmpty, chartLabels, lastSix, sixBefore, chartFloor, chartLabel,
  // chartNote) go into one object under short names.
  out.key("chart");
  out.startObject();
  optionalMember(out, "empty", view.chartEmpty);
  textsMember(out, "labels", view.chartLabels);
  numbersMember(out, "lastSix", view.lastSix);
  numbersMember(out, "sixBefore", view.sixBefore);
  numberMember(out, "floor", view.chartFloor);
  member(out, "label", view.chartLabel);
  optionalMember(out, "note", view.chartNote);
  out.endObject();

  out.key("effort");
  out.startObject();
  member(out, "title", view.effortTitle);
  member(out, "total", view.effortTotal);
  out.key("rows");
  out.startArray();
  for (const ScorecardEffortRow& row : view.effort) {
    out.startObject();
    member(out, "area", row.area);
    member(out, "goals", row.goals);
    numberMember(out, "count", row.count);
    // An area's bar is optional; the scorecard tests expect an area with no check-ins to have
    // none.
    optionalNumberMember(out, "bar", row.bar);
    out.endObject();
  }
  out.endArray();
  out.endObject();

  member(out, "laterCount", view.laterCount);
  optionalMember(out, "fullLine", view.fullLine);
  writeOthers(out, "later", view.later);
  member(out, "doneCount", view.doneCount);
  writeOthers(out, "done", view.done);

  // "why" is the last key, so the outer object closes right after it.
  out.key("why");
  writeWhy(out, view.why);
  out.endObject();
}

}  // namespace lumaro
