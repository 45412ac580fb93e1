/*
 * Builds the spoken and shown texts of the score displays from optional scores and values. Scores
 * go through scoreText and faceFor, and numbers go through roundHalfUp and formatNumber, which are
 * defined outside this file. A missing value becomes a fixed phrase. Chart texts are built up in
 * layers: chartValue formats one value, chartWeekText joins one week across its series, and
 * chartDescription joins the weeks after a description that sentence ends with a full stop.
 */
#include "wording/display_words.h"

#include <cstdio>

#include "scoring/rounding.h"
#include "wording/numbers.h"
#include "wording/score_words.h"

namespace lumaro {
namespace {

// Printed rather than cast, so no size of number can overflow an integer.
std::string wholeText(double value) {
  const double whole = roundHalfUp(value);
  // Room for the 309 digits of the largest double, with a sign and the terminator.
  char text[400];
  std::snprintf(text, sizeof text, "%.0f", whole == 0 ? 0.0 : whole);  // never "-0"
  return text;
}

// A full stop after a description, unless it already ends a sentence.
std::string sentence(std::string_view text) {
  std::string out(text);
  // An empty description stays empty, so the callers add no leading space before the first week.
  if (!out.empty() && out.back() != '.' && out.back() != '!' && out.back() != '?') out += '.';
  return out;
}

// Inside a spoken list a missing week reads in lower case.
std::string spokenValue(std::optional<double> value, ValueFormat format, std::string_view unit) {
  // Lower case here, unlike chartValue's "No check-in", because it sits mid-sentence.
  return value ? chartValue(value, format, unit) : "no check-in";
}

}  // namespace

std::string gaugeLabel(std::optional<double> score, bool provisional, std::string_view label) {
  if (!score) return "No score yet";
  std::string out;
  if (!label.empty()) out.append(label).append(": ");
  out += scoreText(score);
  out += ", ";
  out += faceWord(faceFor(score));
  if (provisional) out += ", this week so far";
  return out;
}

std::string trendLabel(std::optional<Trend> direction, std::optional<bool> good,
                       std::string_view label) {
  if (!direction) return "No trend yet";
  // The caller's label replaces both the direction and the tone, but only once a direction exists.
  if (!label.empty()) return std::string(label);
  if (*direction == Trend::level) return "Level";
  std::string out = *direction == Trend::up ? "Up" : "Down";
  const std::optional<Tone> tone = trendTone(direction, good);
  // Tone words are added only when `good` is known; without it the text is a bare "Up" or "Down".
  if (good && tone == Tone::good) out += ", good";
  if (good && tone == Tone::bad) out += ", not good";
  return out;
}

std::optional<std::string> pointsText(std::optional<double> delta, std::string_view suffix) {
  if (!delta) return std::nullopt;
  // Rounding happens before the sign is chosen, so 0.4 becomes 0 and prints "0" rather than "+0";
  // a negative keeps the minus that wholeText prints.
  const double points = roundHalfUp(*delta);
  std::string out = points > 0 ? "+" : "";
  out += wholeText(points);
  out.append(suffix);
  return out;
}

BadgeWords faceBadgeWords(std::optional<double> score, bool showScore) {
  BadgeWords words;
  words.face = faceFor(score);
  words.word = std::string(faceWordFor(score));
  words.title = words.word;
  // The score text is set only when it is asked for and a score exists.
  if (showScore && score) words.scoreText = scoreText(score);
  return words;
}

BadgeWords viewBadgeWords(const ScoreView& view, bool showScore) {
  // A view that is not provisional, or that has no score, reads like a plain face badge.
  if (!view.score || !view.provisional) return faceBadgeWords(view.score, showScore);
  BadgeWords words;
  // No score text is set here even when showScore is true, because the word already carries the
  // score.
  words.face = Face::none;
  words.word = scoreText(view.score) + " so far";
  words.title = "This week so far";
  return words;
}

std::string chartNumber(double value, ValueFormat format) {
  switch (format) {
    case ValueFormat::whole: return formatNumber(roundHalfUp(value));
    case ValueFormat::feeling: return std::string(feelingWord(value));
    case ValueFormat::money: return formatAmount(value, "$");
    // The number format uses formatNumber directly after the switch.
    case ValueFormat::number: break;
  }
  return formatNumber(value);
}

std::string chartValue(std::optional<double> value, ValueFormat format, std::string_view unit) {
  if (!value) return "No check-in";
  return chartNumber(*value, format) + std::string(unit);
}

std::string chartWeekText(const std::string& label, std::size_t index,
                          const std::vector<ChartSeries>& series, ValueFormat format,
                          std::string_view unit) {
  std::string out = label + ": ";
  for (std::size_t s = 0; s < series.size(); ++s) {
    // An index past the end of a series reads as a missing week instead of reading out of range.
    const std::optional<double> value =
        index < series[s].values.size() ? series[s].values[index] : std::nullopt;
    if (s > 0) out += ", ";
    // A series is named only when there are several of them, so a single line reads "Jan 5: 73%".
    if (series.size() > 1) out += series[s].name + " ";
    out += spokenValue(value, format, unit);
  }
  return out;
}

std::string chartDescription(std::string_view description, const std::vector<std::string>& labels,
                             const std::vector<ChartSeries>& series, ValueFormat format,
                             std::string_view unit) {
  std::string out = sentence(description);
  // With no weeks or no series there is nothing to list, so only the sentence is returned.
  if (labels.empty() || series.empty()) return out;
  if (!out.empty()) out += ' ';
  for (std::size_t i = 0; i < labels.size(); ++i) {
    if (i > 0) out += "; ";
    out += chartWeekText(labels[i], i, series, format, unit);
  }
  return out + ".";
}

std::string_view chartKeysHint() { return "Left and right arrow keys move along the chart."; }

std::string weekBarText(std::optional<double> score) {
  return score ? scoreText(score) : "No check-in";
}

std::string weekBarsDescription(std::string_view description,
                                const std::vector<std::string>& labels,
                                const std::vector<std::optional<double>>& scores) {
  std::string out = sentence(description);
  for (std::size_t i = 0; i < labels.size(); ++i) {
    // The first week follows the description after a space, or with nothing before it when the
    // description is empty; later weeks follow ", ". Unlike chartDescription, no final full stop
    // is added.
    out += i == 0 ? (out.empty() ? "" : " ") : ", ";
    const std::optional<double> score = i < scores.size() ? scores[i] : std::nullopt;
    out += labels[i] + ": " + (score ? scoreText(score) : "no check-in");
  }
  return out;
}

std::string balanceValue(std::optional<double> score) {
  return score ? scoreText(score) : "Not yet";
}

std::string balanceDescription(const std::vector<BalanceItem>& items) {
  std::string out = "Balance: ";
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += ", ";
    out += items[i].name + " " + (items[i].score ? scoreText(items[i].score) : "no score");
  }
  return out;
}

// Only exactly 1 is singular; 0 reads "days left".
std::string_view daysLeftWord(int daysLeft) { return daysLeft == 1 ? "day left" : "days left"; }

std::string daysLeftSpoken(int daysLeft, int totalDays) {
  return formatNumber(daysLeft) + " " + std::string(daysLeftWord(daysLeft)) + " of " +
         formatNumber(totalDays);
}

std::span<const WeekdayHeading> calendarWeekdays() {
  // Tuesday and Thursday share "T", and Saturday and Sunday share "S"; the spoken names tell them
  // apart.
  static constexpr WeekdayHeading kDays[] = {
      {"M", "Monday"}, {"T", "Tuesday"},  {"W", "Wednesday"}, {"T", "Thursday"},
      {"F", "Friday"}, {"S", "Saturday"}, {"S", "Sunday"},
  };
  return kDays;
}

}  // namespace lumaro
