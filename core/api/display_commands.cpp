// The words and few rules of the score displays. Every command takes plain
// values (a score, a view, weekly values, labels) and never reads the plan, so
// a display can draw anything a page hands it.
#include "api/command_groups.h"
#include "plan/json_writer.h"
#include "scoring/calendar.h"
#include "wording/dates.h"
#include "wording/display_words.h"
#include "wording/numbers.h"

namespace lumaro {
namespace {

// Writes the key even when the text is absent, with JSON null as its value, so the badge object
// always has a scoreText member.
void optionalText(JsonWriter& out, std::string_view name, const std::optional<std::string>& text) {
  out.key(name);
  if (text) out.string(*text);
  else out.null();
}

// Builds the one badge shape that both faceBadgeWords and viewBadgeWords answer with, so a display
// reads either answer the same way.
void writeBadge(JsonWriter& out, const BadgeWords& words) {
  out.startObject();
  member(out, "face", faceName(words.face));
  member(out, "word", words.word);
  optionalText(out, "scoreText", words.scoreText);
  member(out, "title", words.title);
  out.endObject();
}

// Used by trendWords and changeLineWords. A missing direction is written as null, not as "level".
// The tone comes from trendTone and is null when that gives none. The label is always a string
// from trendLabel, which also gets the direction and the good flag.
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

// When pointsText gives no text, the whole chip is JSON null rather than an object. Otherwise the
// tone comes from pointsTone on the same delta.
void writeChip(JsonWriter& out, std::optional<double> delta, std::string_view suffix) {
  const std::optional<std::string> text = pointsText(delta, suffix);
  if (!text) return out.null();
  out.startObject();
  member(out, "text", *text);
  member(out, "tone", toneName(pointsTone(*delta)));
  out.endObject();
}

// A missing provisional flag counts as false, and a missing label counts as empty. The answer also
// lists every face band with its from and to, so a display can draw the gauge's zones without
// knowing the band edges itself.
CommandResult gaugeWordsCommand(CoreState&, Args& args, Time) {
  const std::optional<double> score = args.score("score");
  const bool provisional = args.optionalFlag("provisional").value_or(false);
  const std::string label = args.optionalText("label").value_or("");
  // All arguments are read before this single check, so any bad read makes the command answer with
  // the error recorded on args and write nothing.
  if (!args.ok()) return CommandResult::error(args);
  JsonWriter out;
  out.startObject();
  member(out, "face", faceName(faceFor(score)));
  member(out, "spoken", gaugeLabel(score, provisional, label));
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

// The score may be null, and faceFor and faceBadgeWords then decide the face. The score is shown
// only when showScore is sent as true.
CommandResult faceBadgeWordsCommand(CoreState&, Args& args, Time) {
  const std::optional<double> score = args.score("score");
  const bool showScore = args.optionalFlag("showScore").value_or(false);
  if (!args.ok()) return CommandResult::error(args);
  JsonWriter out;
  writeBadge(out, faceBadgeWords(score, showScore));
  return CommandResult::value(out.take());
}

// Reads the same view fields that changeLineWords uses and hands them whole to viewBadgeWords.
CommandResult viewBadgeWordsCommand(CoreState&, Args& args, Time) {
  const ScoreView view = args.view("view");
  const bool showScore = args.optionalFlag("showScore").value_or(false);
  if (!args.ok()) return CommandResult::error(args);
  JsonWriter out;
  writeBadge(out, viewBadgeWords(view, showScore));
  return CommandResult::value(out.take());
}

// Unlike provisional elsewhere, good is not given a default: an absent or null good stays unknown
// and is passed on to trendTone and trendLabel that way.
CommandResult trendWordsCommand(CoreState&, Args& args, Time) {
  const std::optional<Trend> direction = args.trend("direction");
  const std::optional<bool> good = args.optionalFlag("good");
  const std::string label = args.optionalText("label").value_or("");
  if (!args.ok()) return CommandResult::error(args);
  JsonWriter out;
  writeTrend(out, direction, good, label);
  return CommandResult::value(out.take());
}

// An absent or null delta reaches writeChip as none, so the answer is null. An empty suffix is the
// default.
CommandResult pointsChipWordsCommand(CoreState&, Args& args, Time) {
  const std::optional<double> delta = args.optionalNumber("delta");
  const std::string suffix = args.optionalText("suffix").value_or("");
  if (!args.ok()) return CommandResult::error(args);
  JsonWriter out;
  writeChip(out, delta, suffix);
  return CommandResult::value(out.take());
}

// Gives one of three answers. It is null when there is no score or the score is provisional. It is
// a firstWeek object with fixed text when there is a score but no delta. Otherwise it is a trend,
// a chip and the trailing words, which default to "since last week".
CommandResult changeLineWordsCommand(CoreState&, Args& args, Time) {
  const ScoreView v = args.view("view");
  const std::string words = args.optionalText("words").value_or("since last week");
  if (!args.ok()) return CommandResult::error(args);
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
    // Only an upward trend counts as good here, so down and level are passed as not good. A
    // missing trend also compares unequal to up and is passed as not good.
    writeTrend(out, v.trend, v.trend == Trend::up, "");
    out.key("chip");
    // The delta is converted to double so the chip gets the same number type as pointsChipWords,
    // with no suffix.
    writeChip(out, static_cast<double>(*v.delta), "");
    member(out, "words", words);
    out.endObject();
  }
  return CommandResult::value(out.take());
}

// Each item must itself be a list of numbers and nulls. A bad item records a problem on args and
// is left out, and the check below then rejects the whole call. The answer is the single number
// sparkFloor gives for all series together.
CommandResult sparkFloorCommand(CoreState&, Args& args, Time) {
  std::vector<std::vector<std::optional<double>>> series;
  for (const rapidjson::Value* item : args.items("series", "lists of numbers and nulls")) {
    auto values = numbersAndNulls(*item);
    if (!values) args.must("series", "a list of lists of numbers and nulls");
    else series.push_back(std::move(*values));
  }
  if (!args.ok()) return CommandResult::error(args);
  return written([&](JsonWriter& out) { out.number(sparkFloor(series)); });
}

// Only these four exact lowercase words match. Any other text gives none, so the call rejects the
// format using the choices text passed with it.
std::optional<ValueFormat> formatFrom(std::string_view text) {
  if (text == "whole") return ValueFormat::whole;
  if (text == "number") return ValueFormat::number;
  if (text == "feeling") return ValueFormat::feeling;
  if (text == "money") return ValueFormat::money;
  return std::nullopt;
}

// Each item is read with its own nested Args, with the name defaulting to empty. A failed field or
// a non-object item records one problem on the outer args. The item is still pushed, so callers
// must check args.ok() before using the result.
std::vector<ChartSeries> seriesOf(Args& args) {
  std::vector<ChartSeries> series;
  for (const rapidjson::Value* item : args.items("series", "{name, values}")) {
    Args fields = args.inside(item);
    ChartSeries one{fields.optionalText("name").value_or(""), fields.values("values")};
    if (!fields.ok() || !item->IsObject()) args.must("series", "a list of {name, values}");
    series.push_back(std::move(one));
  }
  return series;
}

// The defaults are a 0 to 100 range, the target label "Target" and whole-number format. A max
// equal to min is allowed and gives five grid lines that all sit at min.
CommandResult lineChartWordsCommand(CoreState&, Args& args, Time) {
  const std::string description = args.optionalText("description").value_or("");
  const std::vector<std::string> labels = args.optionalTexts("labels").value_or(std::vector<std::string>{});
  const std::vector<ChartSeries> series = seriesOf(args);
  const double min = args.optionalNumber("min").value_or(0);
  const double max = args.optionalNumber("max").value_or(100);
  const std::optional<double> target = args.optionalNumber("target");
  const std::string targetLabel = args.optionalText("targetLabel").value_or("Target");
  const ValueFormat format = args.optionalWord("format", formatFrom, "whole, number, feeling or money").value_or(ValueFormat::whole);
  const std::string unit = args.optionalText("unit").value_or("");
  if (!args.ok()) return CommandResult::error(args);
  if (max < min) return CommandResult::error("The chart's max is below its min.");

  JsonWriter out;
  out.startObject();
  member(out, "spoken",
         chartDescription(description, labels, series, format, unit));
  member(out, "hint", chartKeysHint());
  out.key("grid");
  out.startArray();
  // Five evenly spaced grid lines, both ends included. For example, min 10 and max 30 give 10, 15,
  // 20, 25 and 30.
  for (int k = 0; k <= 4; ++k) {
    const double value = min + k * (max - min) / 4;
    out.startObject();
    out.key("value");
    out.number(value);
    member(out, "text", chartNumber(value, format));
    out.endObject();
  }
  out.endArray();
  out.key("target");
  const std::optional<double> t = target;
  // The target is written only when it lies within min and max, ends included, so 100 on a 0 to
  // 100 chart is kept. A target out of range or absent is written as null.
  if (t && *t >= min && *t <= max) {
    out.startObject();
    out.key("value");
    out.number(*t);
    member(out, "label", targetLabel);
    out.endObject();
  } else {
    out.null();
  }
  out.key("weeks");
  out.startArray();
  // There is one row per label, not per value. A series shorter than the labels reads as missing
  // for the later weeks, and values past the last label get no row.
  for (std::size_t i = 0; i < labels.size(); ++i) {
    out.startObject();
    member(out, "label", (labels)[i]);
    out.key("values");
    out.startArray();
    for (const ChartSeries& s : series)
      out.string(chartValue(i < s.values.size() ? s.values[i] : std::nullopt, format, unit));
    out.endArray();
    member(out, "status", chartWeekText((labels)[i], i, series, format, unit));
    out.endObject();
  }
  out.endArray();
  out.endObject();
  return CommandResult::value(out.take());
}

// The rows follow the labels in the same way as lineChartWords: scores past the last label are
// dropped from the rows, and a week with no score gets the face and text for none.
CommandResult weekBarsWordsCommand(CoreState&, Args& args, Time) {
  const std::string description = args.optionalText("description").value_or("");
  const std::vector<std::string> labels = args.optionalTexts("labels").value_or(std::vector<std::string>{});
  const std::vector<std::optional<double>> scores = args.scores("scores");
  if (!args.ok()) return CommandResult::error(args);
  JsonWriter out;
  out.startObject();
  member(out, "spoken", weekBarsDescription(description, labels, scores));
  out.key("weeks");
  out.startArray();
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const std::optional<double> score = i < scores.size() ? (scores)[i] : std::nullopt;
    out.startObject();
    member(out, "label", (labels)[i]);
    member(out, "face", faceName(faceFor(score)));
    member(out, "text", weekBarText(score));
    out.endObject();
  }
  out.endArray();
  out.endObject();
  return CommandResult::value(out.take());
}

// The ids are kept in a vector parallel to items, so ids[i] belongs to items[i]. Both are pushed
// for every item, even a bad one, which keeps the indexes aligned. A missing id or name becomes
// empty text.
CommandResult balanceWordsCommand(CoreState&, Args& args, Time) {
  std::vector<std::string> ids;
  std::vector<BalanceItem> items;
  for (const rapidjson::Value* item : args.items("items", "{id, name, score}")) {
    Args fields = args.inside(item);
    ids.push_back(fields.optionalText("id").value_or(""));
    items.push_back({fields.optionalText("name").value_or(""), fields.score("score")});
    if (!fields.ok() || !item->IsObject())
      args.must("items", "a list of {id, name, score}, each score from 0 to 100 or null");
  }
  if (!args.ok()) return CommandResult::error(args);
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

// Both numbers are required. The share, the count text, the word and the spoken line are all
// derived from the same daysLeft and totalDays pair.
CommandResult daysLeftWordsCommand(CoreState&, Args& args, Time) {
  const int daysLeft = args.whole("daysLeft");
  const int totalDays = args.whole("totalDays");
  if (!args.ok()) return CommandResult::error(args);
  JsonWriter out;
  out.startObject();
  out.key("share");
  out.number(timeGoneShare(daysLeft, totalDays));
  member(out, "count", formatNumber(daysLeft));
  member(out, "word", daysLeftWord(daysLeft));
  member(out, "spoken", daysLeftSpoken(daysLeft, totalDays));
  out.endObject();
  return CommandResult::value(out.take());
}

// Reads no arguments and gives the same weekday headings on every call.
CommandResult calendarWordsCommand(CoreState&, Args&, Time) {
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
CommandResult weekLabelsCommand(CoreState& state, Args& args, Time nowMs) {
  // The today date comes from args.today with the state and the call time. The number of weeks
  // must be from 1 to 520, and kViewWeeks is used when it is absent.
  const DateKey today = args.today(state, nowMs);
  const int weeks = args.optionalWhole("weeks", 1, 520).value_or(kViewWeeks);
  if (!args.ok()) return CommandResult::error(args);
  JsonWriter out;
  out.startArray();
  for (const WeekKey& week : pastWeeks(weeks, today)) {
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

// Maps each command name the page sends to its handler. The table has static storage, so the
// returned span stays valid after the call.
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
