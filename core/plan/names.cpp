/*
 * Maps each plan enum to its word and back through one constant table of (value, word) pairs per
 * enum. Two lookUp templates scan the same table, one by value and one by word, so both directions
 * always agree. Words are compared exactly, with case and spaces counted. isDateKey separately
 * checks YYYY-MM-DD text against the calendar.
 */
#include "plan/names.h"

#include <utility>

namespace lumaro {
namespace {

template <typename E>
using Names = std::pair<E, std::string_view>;

// Each value and each word should appear once in a table. lookUp returns the first match, so a
// later duplicate would never be found.
constexpr Names<ScorecardId> kScorecardNames[] = {{ScorecardId::healthy, "healthy"},
                                                  {ScorecardId::people, "people"},
                                                  {ScorecardId::money, "money"},
                                                  {ScorecardId::better, "better"}};
constexpr Names<Theme> kThemeNames[] = {
    {Theme::system, "system"}, {Theme::light, "light"}, {Theme::dark, "dark"}};
constexpr Names<Rhythm> kRhythmNames[] = {
    {Rhythm::daily, "daily"}, {Rhythm::twiceWeekly, "twiceWeekly"}, {Rhythm::weekly, "weekly"}};
constexpr Names<GoalState> kGoalStateNames[] = {
    {GoalState::active, "active"}, {GoalState::later, "later"}, {GoalState::done, "done"}};
constexpr Names<MeasureKind> kMeasureKindNames[] = {
    {MeasureKind::howOften, "howOften"},     {MeasureKind::howMuch, "howMuch"},
    {MeasureKind::stayUnder, "stayUnder"},   {MeasureKind::moveNumber, "moveNumber"},
    {MeasureKind::howItFeels, "howItFeels"}, {MeasureKind::doneOrNot, "doneOrNot"}};
// These words differ from the enumerator names: "do" and "get", not "doing" and "getting".
constexpr Names<MeasureRole> kMeasureRoleNames[] = {{MeasureRole::doing, "do"},
                                                    {MeasureRole::getting, "get"}};
constexpr Names<Period> kPeriodNames[] = {{Period::day, "day"}, {Period::week, "week"}};
constexpr Names<ActionKind> kActionKindNames[] = {{ActionKind::habit, "habit"},
                                                  {ActionKind::task, "task"}};
constexpr Names<Repeat> kRepeatNames[] = {{Repeat::daily, "daily"}, {Repeat::weekly, "weekly"}};
constexpr Names<KeepsakeKind> kKeepsakeKindNames[] = {
    {KeepsakeKind::quote, "quote"}, {KeepsakeKind::link, "link"}, {KeepsakeKind::note, "note"}};
constexpr Names<ProposalKind> kProposalKindNames[] = {
    {ProposalKind::courseCorrection, "courseCorrection"},
    {ProposalKind::vitalFew, "vitalFew"},
    {ProposalKind::balance, "balance"},
    {ProposalKind::weeklyReview, "weeklyReview"},
    {ProposalKind::newGoal, "newGoal"},
    {ProposalKind::checkInNudge, "checkInNudge"},
    {ProposalKind::evaluate, "evaluate"}};
constexpr Names<ProposalState> kProposalStateNames[] = {{ProposalState::waiting, "waiting"},
                                                        {ProposalState::approved, "approved"},
                                                        {ProposalState::dismissed, "dismissed"}};

template <typename E, std::size_t N>
std::string_view lookUp(const Names<E> (&table)[N], E value) {
  for (const auto& [e, name] : table) {
    if (e == value) return name;
  }
  return {};
}

template <typename E, std::size_t N>
std::optional<E> lookUp(const Names<E> (&table)[N], std::string_view word) {
  for (const auto& [e, name] : table) {
    if (name == word) return e;
  }
  return std::nullopt;
}

}  // namespace

// Each nameOf picks its enum's table. The value-taking overload of lookUp is chosen by the
// argument type.
std::string_view nameOf(ScorecardId v) { return lookUp(kScorecardNames, v); }
std::string_view nameOf(Theme v) { return lookUp(kThemeNames, v); }
std::string_view nameOf(Rhythm v) { return lookUp(kRhythmNames, v); }
std::string_view nameOf(GoalState v) { return lookUp(kGoalStateNames, v); }
std::string_view nameOf(MeasureKind v) { return lookUp(kMeasureKindNames, v); }
std::string_view nameOf(MeasureRole v) { return lookUp(kMeasureRoleNames, v); }
std::string_view nameOf(Period v) { return lookUp(kPeriodNames, v); }
std::string_view nameOf(ActionKind v) { return lookUp(kActionKindNames, v); }
std::string_view nameOf(Repeat v) { return lookUp(kRepeatNames, v); }
std::string_view nameOf(KeepsakeKind v) { return lookUp(kKeepsakeKindNames, v); }
std::string_view nameOf(ProposalKind v) { return lookUp(kProposalKindNames, v); }
std::string_view nameOf(ProposalState v) { return lookUp(kProposalStateNames, v); }

// Each ...From picks its table. The word-taking lookUp overload returns nullopt for an unknown
// word.
std::optional<ScorecardId> scorecardIdFrom(std::string_view w) {
  return lookUp(kScorecardNames, w);
}
std::optional<Theme> themeFrom(std::string_view w) { return lookUp(kThemeNames, w); }
std::optional<Rhythm> rhythmFrom(std::string_view w) { return lookUp(kRhythmNames, w); }
std::optional<GoalState> goalStateFrom(std::string_view w) { return lookUp(kGoalStateNames, w); }
std::optional<MeasureKind> measureKindFrom(std::string_view w) {
  return lookUp(kMeasureKindNames, w);
}
std::optional<MeasureRole> measureRoleFrom(std::string_view w) {
  return lookUp(kMeasureRoleNames, w);
}
std::optional<Period> periodFrom(std::string_view w) { return lookUp(kPeriodNames, w); }
std::optional<ActionKind> actionKindFrom(std::string_view w) { return lookUp(kActionKindNames, w); }
std::optional<Repeat> repeatFrom(std::string_view w) { return lookUp(kRepeatNames, w); }
std::optional<KeepsakeKind> keepsakeKindFrom(std::string_view w) {
  return lookUp(kKeepsakeKindNames, w);
}
std::optional<ProposalKind> proposalKindFrom(std::string_view w) {
  return lookUp(kProposalKindNames, w);
}
std::optional<ProposalState> proposalStateFrom(std::string_view w) {
  return lookUp(kProposalStateNames, w);
}

bool isDateKey(std::string_view text) {
  // Shape first: exactly ten characters, with dashes at positions 4 and 7.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i == 4 || i == 7) continue;
    // The other eight characters must be digits, so number() below only ever sees digits.
    if (text[i] < '0' || text[i] > '9') return false;
  }
  const auto number = [&](std::size_t from, std::size_t digits) {
    int n = 0;
    // At most four digits, so n stays at or below 9999.
    for (std::size_t i = from; i < from + digits; ++i) n = n * 10 + (text[i] - '0');
    return n;
  };
  const int year = number(0, 4);
  const int month = number(5, 2);
  const int day = number(8, 2);
  // Refuses year 0000, month 00 or above 12, and day 00.
  if (year < 1 || month < 1 || month > 12 || day < 1) return false;
  constexpr int kDaysIn[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The Gregorian rule: 2024 is a leap year, 1900 is not (divisible by 100), 2000 is (divisible by
  // 400).
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  // For 2026-02-29, month 2 is not in a leap year, so the limit is 28 and the result is false. For
  // 2024-02-29 the limit is 29, giving true. For 2026-04-31, kDaysIn[3] is 30, giving false.
  return day <= (month == 2 && leap ? 29 : kDaysIn[month - 1]);
}

}  // namespace lumaro
