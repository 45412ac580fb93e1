// The words and few rules of the score displays. Every command takes plain
// values (a score, a view, weekly values, labels) and never reads the plan, so
// a display can draw anything a page hands it.
#include "api/command_args.h"
#include "api/command_groups.h"
#include "api/display_args.h"
#include "plan/json_object.h"
#include "plan/json_writer.h"
#include "scoring/calendar.h"
#include "wording/dates.h"
#include "wording/display_words.h"
#include "wording/numbers.h"

namespace lumaro {
namespace {

void optionalText(JsonWriter& out, std::string_view name, const std::optional<std::string>& text) {
  out.key(name);
  if (text) out.string(*text);
  else out.null();
}

void writeBadge(JsonWriter& out, const BadgeWords& words) {
  out.startObject();
  member(out, "face", faceName(words.face));
  member(out, "word", words.word);
  optionalText(out, "scoreText", words.scoreText);
  member(out, "title", words.title);
  out.endObject();
}

void writeTrend(JsonWriter& out, std::optional<Trend> direction, std::optional<bool> good,
                std::string_view label) {
  out.startObject();
  out.key("direction");
  if (!direction) out.null();
  else out.string(*direction == Trend::up ? "up" : *direction == Trend::down ? "down" : "level");
  const std::optional<Tone> tone = trendTone(direction, good);
  out.key("tone");
  if (tone) out.string(toneName(*tone));
  else out.null();
  member(out, "label", trendLabel(direction, good, label));
  out.endObject();
}

void writeChip(JsonWriter& out, std::optional<double> delta, std::string_view suffix) {
  const std::optional<std::string> text = pointsText(delta, suffix);
  if (!text) return out.null();
  out.startObject();
  member(out, "text", *text);
  member(out, "tone", toneName(pointsTone(*delta)));
  out.endObject();
}

// The first problem among several reads, or empty when all went well.
template <typename... Reads>
std::string firstProblem(const Reads&... reads) {
  std::string problem;
  ((problem.empty() && !reads.value ? (void)(problem = reads.problem) : (void)0), ...);
  return problem;
}

CommandResult gaugeWordsCommand(CoreState&, const rapidjson::Value& args, Time) {
  const auto score = scoreArg(args, "score");
  const auto provisional = boolArg(args, "provisional", false);
  const auto label = textArg(args, "label", "");
  if (std::string problem = firstProblem(score, provisional, label); !problem.empty())
    return CommandResult::error(problem);
  JsonWriter out;
  out.startObject();
  member(out, "face", faceName(faceFor(*score.value)));
  member(out, "spoken", gaugeLabel(*score.value, *provisional.value, *label.value));
  out.key("bands");
  out.startArray();
  for (const FaceBand& band : faceBands()) {
    out.startObject();
    member(out, "face", faceName(band.face));
    out.key("from");
    out.number(band.from);
    out.key("to");
    out.number(band.to);
    out.endObject();
  }
  out.endArray();
  out.endObject();
  return CommandResult::value(out.take());
}

CommandResult faceBadgeWordsCommand(CoreState&, const rapidjson::Value& args, Time) {
  const auto score = scoreArg(args, "score");
  const auto showScore = boolArg(args, "showScore", false);
  if (std::string problem = firstProblem(score, showScore); !problem.empty())
    return CommandResult::error(problem);
  JsonWriter out;
  writeBadge(out, faceBadgeWords(*score.value, *showScore.value));
  return CommandResult::value(out.take());
}

CommandResult viewBadgeWordsCommand(CoreState&, const rapidjson::Value& args, Time) {
  const auto view = viewArg(args, "view");
  const auto showScore = boolArg(args, "showScore", false);
  if (std::string problem = firstProblem(view, showScore); !problem.empty())
    return CommandResult::error(problem);
  JsonWriter out;
  writeBadge(out, viewBadgeWords(*view.value, *showScore.value));
  return CommandResult::value(out.take());
}

CommandResult trendWordsCommand(CoreState&, const rapidjson::Value& args, Time) {
  const auto direction = trendArg(args, "direction");
  const auto good = optionalBoolArg(args, "good");
  const auto label = textArg(args, "label", "");
  if (std::string problem = firstProblem(direction, good, label); !problem.empty())
    return CommandResult::error(problem);
  JsonWriter out;
  writeTrend(out, *direction.value, *good.value, *label.value);
  return CommandResult::value(out.take());
}

CommandResult pointsChipWordsCommand(CoreState&, const rapidjson::Value& args, Time) {
  const auto delta = optionalNumberArg(args, "delta");
  const auto suffix = textArg(args, "suffix", "");
  if (std::string problem = firstProblem(delta, suffix); !problem.empty())
    return CommandResult::error(problem);
  JsonWriter out;
  writeChip(out, *delta.value, *suffix.value);
  return CommandResult::value(out.take());
}

CommandResult changeLineWordsCommand(CoreState&, const rapidjson::Value& args, Time) {
  const auto view = viewArg(args, "view");
  const auto words = textArg(args, "words", "since last week");
  if (std::string problem = firstProblem(view, words); !problem.empty())
    return CommandResult::error(problem);
  const ScoreView& v = *view.value;
  JsonWriter out;
  if (!v.score || v.provisional) {
    out.null();
  } else if (!v.delta) {
    out.startObject();
    out.key("firstWeek");
    out.boolean(true);
    member(out, "text", kFirstWeekWithScore);
    out.endObject();
  } else {
    out.startObject();
    out.key("firstWeek");
    out.boolean(false);
    out.key("trend");
    writeTrend(out, v.trend, v.trend == Trend::up, "");
    out.key("chip");
    writeChip(out, static_cast<double>(*v.delta), "");
    member(out, "words", *words.value);
    out.endObject();
  }
  return CommandResult::value(out.take());
}

CommandResult sparkFloorCommand(CoreState&, const rapidjson::Value& args, Time) {
  const rapidjson::Value* found = field(args, "series");
  const char* problem = "The argument series must be a list of lists of numbers and nulls.";
  if (!found || !found->IsArray()) return CommandResult::error(problem);
  std::vector<std::vector<std::optional<double>>> series;
  for (const rapidjson::Value& item : found->GetArray()) {
    auto values = valueList(item);
    if (!values) return CommandResult::error(problem);
    series.push_back(std::move(*values));
  }
  JsonWriter out;
  out.number(sparkFloor(series));
  return CommandResult::value(out.take());
}

Read<ValueFormat> formatArg(const rapidjson::Value& args) {
  const auto text = textArg(args, "format", "whole");
  if (!text.value) return Read<ValueFormat>::fail(text.problem);
  if (*text.value == "whole") return Read<ValueFormat>(ValueFormat::whole);
  if (*text.value == "number") return Read<ValueFormat>(ValueFormat::number);
  return Read<ValueFormat>::fail("The argument format must be \"whole\" or \"number\".");
}

Read<std::vector<ChartSeries>> seriesArg(const rapidjson::Value& args) {
  using List = std::vector<ChartSeries>;
  const rapidjson::Value* found = field(args, "series");
  const char* problem = "The argument series must be a list of {name, values}.";
  if (!found || !found->IsArray()) return Read<List>::fail(problem);
  List series;
  for (const rapidjson::Value& item : found->GetArray()) {
    if (!item.IsObject()) return Read<List>::fail(problem);
    const auto name = textArg(item, "name", "");
    const auto values = valuesArg(item, "values");
    if (!name.value || !values.value) return Read<List>::fail(problem);
    series.push_back({*name.value, *values.value});
  }
  return Read<List>(std::move(series));
}

CommandResult lineChartWordsCommand(CoreState&, const rapidjson::Value& args, Time) {
  const auto description = textArg(args, "description", "");
  const auto labels = textListArg(args, "labels");
  const auto series = seriesArg(args);
  const auto min = numberArg(args, "min", 0);
  const auto max = numberArg(args, "max", 100);
  const auto target = optionalNumberArg(args, "target");
  const auto targetLabel = textArg(args, "targetLabel", "Target");
  const auto format = formatArg(args);
  const auto unit = textArg(args, "unit", "");
  if (std::string problem = firstProblem(description, labels, series, min, max, target,
                                         targetLabel, format, unit);
      !problem.empty())
    return CommandResult::error(problem);
  if (*max.value < *min.value) return CommandResult::error("The chart's max is below its min.");

  JsonWriter out;
  out.startObject();
  member(out, "spoken",
         chartDescription(*description.value, *labels.value, *series.value, *format.value, *unit.value));
  member(out, "hint", chartKeysHint());
  out.key("grid");
  out.startArray();
  for (int k = 0; k <= 4; ++k) {
    const double value = *min.value + k * (*max.value - *min.value) / 4;
    out.startObject();
    out.key("value");
    out.number(value);
    member(out, "text", chartNumber(value, *format.value));
    out.endObject();
  }
  out.endArray();
  out.key("target");
  const std::optional<double> t = *target.value;
  if (t && *t >= *min.value && *t <= *max.value) {
    out.startObject();
    out.key("value");
    out.number(*t);
    member(out, "label", *targetLabel.value);
    out.endObject();
  } else {
    out.null();
  }
  out.key("weeks");
  out.startArray();
  for (std::size_t i = 0; i < labels.value->size(); ++i) {
    out.startObject();
    member(out, "label", (*labels.value)[i]);
    out.key("values");
    out.startArray();
    for (const ChartSeries& s : *series.value)
      out.string(chartValue(i < s.values.size() ? s.values[i] : std::nullopt, *format.value, *unit.value));
    out.endArray();
    member(out, "status", chartWeekText((*labels.value)[i], i, *series.value, *format.value, *unit.value));
    out.endObject();
  }
  out.endArray();
  out.endObject();
  return CommandResult::value(out.take());
}

CommandResult weekBarsWordsCommand(CoreState&, const rapidjson::Value& args, Time) {
  const auto description = textArg(args, "description", "");
  const auto labels = textListArg(args, "labels");
  const auto scores = scoresArg(args, "scores");
  if (std::string problem = firstProblem(description, labels, scores); !problem.empty())
    return CommandResult::error(problem);
  JsonWriter out;
  out.startObject();
  member(out, "spoken", weekBarsDescription(*description.value, *labels.value, *scores.value));
  out.key("weeks");
  out.startArray();
  for (std::size_t i = 0; i < labels.value->size(); ++i) {
    const std::optional<double> score = i < scores.value->size() ? (*scores.value)[i] : std::nullopt;
    out.startObject();
    member(out, "label", (*labels.value)[i]);
    member(out, "face", faceName(faceFor(score)));
    member(out, "text", weekBarText(score));
    out.endObject();
  }
  out.endArray();
  out.endObject();
  return CommandResult::value(out.take());
}

CommandResult balanceWordsCommand(CoreState&, const rapidjson::Value& args, Time) {
  const rapidjson::Value* found = field(args, "items");
  const char* problem = "The argument items must be a list of {id, name, score}, each score from 0 to 100 or null.";
  if (!found || !found->IsArray()) return CommandResult::error(problem);
  std::vector<std::string> ids;
  std::vector<BalanceItem> items;
  for (const rapidjson::Value& item : found->GetArray()) {
    if (!item.IsObject()) return CommandResult::error(problem);
    const auto id = textArg(item, "id", "");
    const auto name = textArg(item, "name", "");
    const auto score = scoreArg(item, "score");
    if (!firstProblem(id, name, score).empty()) return CommandResult::error(problem);
    ids.push_back(*id.value);
    items.push_back({*name.value, *score.value});
  }
  JsonWriter out;
  out.startObject();
  member(out, "spoken", balanceDescription(items));
  out.key("items");
  out.startArray();
  for (std::size_t i = 0; i < items.size(); ++i) {
    out.startObject();
    member(out, "id", ids[i]);
    member(out, "name", items[i].name);
    member(out, "face", faceName(faceFor(items[i].score)));
    member(out, "value", balanceValue(items[i].score));
    out.endObject();
  }
  out.endArray();
  out.endObject();
  return CommandResult::value(out.take());
}

CommandResult daysLeftWordsCommand(CoreState&, const rapidjson::Value& args, Time) {
  const auto daysLeft = wholeArg(args, "daysLeft");
  const auto totalDays = wholeArg(args, "totalDays");
  if (std::string problem = firstProblem(daysLeft, totalDays); !problem.empty())
    return CommandResult::error(problem);
  JsonWriter out;
  out.startObject();
  out.key("share");
  out.number(timeGoneShare(*daysLeft.value, *totalDays.value));
  member(out, "count", formatNumber(*daysLeft.value));
  member(out, "word", daysLeftWord(*daysLeft.value));
  member(out, "spoken", daysLeftSpoken(*daysLeft.value, *totalDays.value));
  out.endObject();
  return CommandResult::value(out.take());
}

CommandResult calendarWordsCommand(CoreState&, const rapidjson::Value&, Time) {
  JsonWriter out;
  out.startObject();
  out.key("weekdays");
  out.startArray();
  for (const WeekdayHeading& day : calendarWeekdays()) {
    out.startObject();
    member(out, "letter", day.letter);
    member(out, "name", day.name);
    out.endObject();
  }
  out.endArray();
  out.endObject();
  return CommandResult::value(out.take());
}

// The completed weeks a view's series covers, oldest first, with the short
// date a chart writes under each and the label said elsewhere.
CommandResult weekLabelsCommand(CoreState& state, const rapidjson::Value& args, Time nowMs) {
  Read<DateKey> today = todayArg(args, state, nowMs);
  if (!today.value) return CommandResult::error(today.problem);
  Read<int> weeks = weeksArg(args);
  if (!weeks.value) return CommandResult::error(weeks.problem);
  JsonWriter out;
  out.startArray();
  for (const WeekKey& week : pastWeeks(*weeks.value, *today.value)) {
    out.startObject();
    member(out, "week", week);
    member(out, "short", shortDate(week));
    member(out, "label", weekLabel(week));
    out.endObject();
  }
  out.endArray();
  return CommandResult::value(out.take());
}

}  // namespace

std::span<const Command> displayCommands() {
  static constexpr Command kCommands[] = {
      {"gaugeWords", gaugeWordsCommand},
      {"faceBadgeWords", faceBadgeWordsCommand},
      {"viewBadgeWords", viewBadgeWordsCommand},
      {"trendWords", trendWordsCommand},
      {"pointsChipWords", pointsChipWordsCommand},
      {"changeLineWords", changeLineWordsCommand},
      {"sparkFloor", sparkFloorCommand},
      {"lineChartWords", lineChartWordsCommand},
      {"weekBarsWords", weekBarsWordsCommand},
      {"balanceWords", balanceWordsCommand},
      {"daysLeftWords", daysLeftWordsCommand},
      {"calendarWords", calendarWordsCommand},
      {"weekLabels", weekLabelsCommand},
  };
  return kCommands;
}

}  // namespace lumaro
