// What the score displays say: the spoken labels of the gauge, arrows and
// charts, the texts of badges and chips, and the values a chart shows.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "scoring/display_rules.h"
#include "scoring/views.h"

namespace lumaro {

// "No score yet"; otherwise "{label}: " (with a label), the score text, the
// face word, and ", this week so far" while provisional: "Health: 73%, Good".
std::string gaugeLabel(std::optional<double> score, bool provisional, std::string_view label);

// "No trend yet" without a direction; otherwise the caller's label when
// given, else "Level", or "Up" / "Down" with ", good" or ", not good" by tone.
std::string trendLabel(std::optional<Trend> direction, std::optional<bool> good,
                       std::string_view label);

// "+6", "0" or "-12" and the suffix; none without a delta.
std::optional<std::string> pointsText(std::optional<double> delta, std::string_view suffix);

// A face with its word and, when asked for, its score: what a badge shows.
struct BadgeWords {
  Face face = Face::none;
  std::string word;                      // "Good", or "No check-in yet"
  std::optional<std::string> scoreText;  // "73%" when asked for and present
  std::string title;                     // the face's spoken name
};

BadgeWords faceBadgeWords(std::optional<double> score, bool showScore);

// A provisional view shows the `none` face and "{score text} so far", titled
// "This week so far"; any other view reads as its score's badge.
BadgeWords viewBadgeWords(const ScoreView& view, bool showScore);

// Said instead of a change when a view has a score but none the week before.
inline constexpr std::string_view kFirstWeekWithScore = "First week with a score";

// How a chart writes its values: a whole number, a number with at most one
// decimal under 100 (the app's number form), a feeling's word ("Good"), or an
// amount of money ("$40").
enum class ValueFormat { whole, number, feeling, money };

// A chart value: the formatted number and the unit suffix right after it
// (73%), or "No check-in" when the week has none.
std::string chartValue(std::optional<double> value, ValueFormat format, std::string_view unit);

// The number alone, for the grid lines.
std::string chartNumber(double value, ValueFormat format);

struct ChartSeries {
  std::string name;
  std::vector<std::optional<double>> values;
};

// The values of one week across the series: "Jan 5: 73%" for one series,
// "Jan 5: Me 73%, Partner no check-in" for several.
std::string chartWeekText(const std::string& label, std::size_t index,
                          const std::vector<ChartSeries>& series, ValueFormat format,
                          std::string_view unit);

// The description with a full stop, then every week's text joined by "; ",
// with a final full stop.
std::string chartDescription(std::string_view description, const std::vector<std::string>& labels,
                             const std::vector<ChartSeries>& series, ValueFormat format,
                             std::string_view unit);

// "Left and right arrow keys move along the chart."
std::string_view chartKeysHint();

// "73%" or "No check-in".
std::string weekBarText(std::optional<double> score);

// The description, a full stop, then "{label}: {n}%" or "{label}: no
// check-in" for each week, joined by ", ".
std::string weekBarsDescription(std::string_view description,
                                const std::vector<std::string>& labels,
                                const std::vector<std::optional<double>>& scores);

struct BalanceItem {
  std::string name;
  std::optional<double> score;
};

// "73%" or "Not yet".
std::string balanceValue(std::optional<double> score);

// "Balance: Healthy Me 73%, Money and Me no score".
std::string balanceDescription(const std::vector<BalanceItem>& items);

// "day left" or "days left", as the ring's centre says under the number.
std::string_view daysLeftWord(int daysLeft);

// "1 day left of 30", "12 days left of 30".
std::string daysLeftSpoken(int daysLeft, int totalDays);

// The header of a Monday-first calendar: a letter to show and the day's name
// to speak, Monday to Sunday.
struct WeekdayHeading {
  std::string_view letter;
  std::string_view name;
};
std::span<const WeekdayHeading> calendarWeekdays();

}  // namespace lumaro
