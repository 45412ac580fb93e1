/*
 * Writes week results and score views as JSON objects through JsonWriter, with keys in a fixed
 * order. Missing optional numbers and trends are written as null. A measure view reuses the score
 * view's fields and then adds its weekly results and actual values.
 */
#include "scoring/view_json.h"

namespace lumaro {
namespace {

// Every optional number is converted to double, so any arithmetic type goes through the one number
// call.
template <typename Number>
void optionalNumber(JsonWriter& out, const std::optional<Number>& value) {
  if (value) out.number(static_cast<double>(*value));
  else out.null();
}

void optionalTrend(JsonWriter& out, const std::optional<Trend>& trend) {
  // A missing trend is written as null; the three trends are written as the strings up, down and
  // level.
  if (!trend) return out.null();
  switch (*trend) {
    case Trend::up: return out.string("up");
    case Trend::down: return out.string("down");
    case Trend::level: return out.string("level");
  }
}

// Writes keys and values only, with no braces. Each caller opens its own object around them, which
// lets the measure view append fields afterwards.
void writeScoreFields(JsonWriter& out, const ScoreView& view) {
  out.key("score");
  optionalNumber(out, view.score);
  out.key("provisional");
  out.boolean(view.provisional);
  out.key("previous");
  optionalNumber(out, view.previous);
  out.key("delta");
  optionalNumber(out, view.delta);
  out.key("trend");
  optionalTrend(out, view.trend);
  out.key("series");
  out.startArray();
  // A missing entry is written as null rather than skipped, so positions in the array stay aligned
  // with the series.
  for (const auto& score : view.series) optionalNumber(out, score);
  out.endArray();
  out.key("soFar");
  optionalNumber(out, view.soFar);
}

}  // namespace

void writeWeekResult(JsonWriter& out, const WeekResult& result) {
  out.startObject();
  out.key("actual");
  optionalNumber(out, result.actual);
  out.key("score");
  optionalNumber(out, result.score);
  out.key("entries");
  out.number(result.entries);
  out.endObject();
}

void writeScoreView(JsonWriter& out, const ScoreView& view) {
  out.startObject();
  writeScoreFields(out, view);
  out.endObject();
}

void writeMeasureView(JsonWriter& out, const MeasureView& view) {
  out.startObject();
  writeScoreFields(out, view);
  out.key("results");
  out.startArray();
  for (const auto& result : view.results) writeWeekResult(out, result);
  out.endArray();
  out.key("soFarResult");
  // soFarResult is written as a full week-result object, with the same keys as each entry of
  // results.
  writeWeekResult(out, view.soFarResult);
  out.key("lastActual");
  optionalNumber(out, view.lastActual);
  out.key("prevActual");
  optionalNumber(out, view.prevActual);
  out.key("numberTrend");
  optionalTrend(out, view.numberTrend);
  out.endObject();
}

}  // namespace lumaro
