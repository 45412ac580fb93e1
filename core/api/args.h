// Reading a command's arguments: the one way every command reads them, with
// one sentence for each kind of mistake ("The argument X must be text.").
// The first problem is kept; once there is one, later reads give empty
// values and the command must not run. An optional argument given as null
// counts as left out.
#pragma once

#include <rapidjson/document.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plan/records.h"
#include "scoring/views.h"

namespace lumaro {

struct CoreState;

// A plan sent as an argument: checked, read and migrated. `changed` tells
// whether migrating changed anything.
struct PlanArg {
  Plan plan;
  bool changed = false;
};

class Args {
 public:
  explicit Args(const rapidjson::Value& args) : args_(args) {}

  bool ok() const { return problem_.empty(); }
  const std::string& problem() const { return problem_; }

  // Required: absent, null or of another type is a problem.
  std::string text(const char* name);
  double number(const char* name);
  // A whole number from `lowest` to `highest`.
  int whole(const char* name, int lowest, int highest);
  // A whole number (within a billion either way).
  int whole(const char* name);
  bool flag(const char* name);
  DateKey date(const char* name);
  const rapidjson::Value* record(const char* name);
  const rapidjson::Value* list(const char* name);
  std::vector<std::string> texts(const char* name);
  std::vector<DateKey> dates(const char* name);
  std::vector<double> numbers(const char* name);
  // The items of a list, each read by the caller; `shape` names what each
  // must be ("{name, values}").
  std::vector<const rapidjson::Value*> items(const char* name, std::string_view shape);
  ScorecardId scorecard(const char* name);
  // A score view's fields: score (0 to 100), provisional, delta and trend.
  ScoreView view(const char* name);
  // Present, of any JSON type, null too (a value checked elsewhere).
  const rapidjson::Value* any(const char* name);
  // A plan; the problem is the plan check's sentence when it is not one.
  std::optional<PlanArg> plan(const char* name);

  // Optional: absent or null gives nothing.
  std::optional<std::string> optionalText(const char* name);
  std::optional<double> optionalNumber(const char* name);
  std::optional<int> optionalWhole(const char* name, int lowest, int highest);
  std::optional<bool> optionalFlag(const char* name);
  std::optional<DateKey> optionalDate(const char* name);
  const rapidjson::Value* optionalRecord(const char* name);
  std::optional<std::vector<std::string>> optionalTexts(const char* name);
  std::optional<ScorecardId> optionalScorecard(const char* name);
  // A score from 0 to 100.
  std::optional<double> score(const char* name);
  // "up", "down" or "level".
  std::optional<Trend> trend(const char* name);
  // Weekly values with gaps (numbers and nulls); an empty list when absent.
  std::vector<std::optional<double>> values(const char* name);
  // Scores from 0 to 100 and nulls; an empty list when absent.
  std::vector<std::optional<double>> scores(const char* name);

  // `today`, or the core's today (the day fixed by setToday, else the clock's).
  DateKey today(const CoreState& state, Time nowMs);

  // One of a plan's words, e.g. word("state", goalStateFrom, "active, later or done").
  template <typename From>
  auto word(const char* name, From from, std::string_view choices)
      -> typename decltype(from(std::string_view()))::value_type;
  template <typename From>
  auto optionalWord(const char* name, From from, std::string_view choices) -> decltype(from(std::string_view()));

  // The arguments inside a record of these (`input`, `options`); a null record reads as empty.
  Args inside(const rapidjson::Value* record) const;

  // Records the problem unless an earlier one is kept; `inside` problems are
  // passed up with it.
  void fail(std::string sentence);
  void failWith(const Args& inner) {
    if (!inner.ok()) fail(inner.problem());
  }

  // Records "The argument {name} must be {what}."
  void must(const char* name, std::string_view what);

  // The value as sent, or null when absent.
  const rapidjson::Value* raw(const char* name) const;

 private:
  const rapidjson::Value* present(const char* name) const;  // null when absent or null

  const rapidjson::Value& args_;
  std::string problem_;
};

// A JSON list of numbers and nulls (weekly values with gaps), or none when it
// is something else.
std::optional<std::vector<std::optional<double>>> numbersAndNulls(const rapidjson::Value& list);

template <typename From>
auto Args::word(const char* name, From from, std::string_view choices)
    -> typename decltype(from(std::string_view()))::value_type {
  const std::string given = text(name);
  if (!ok()) return {};
  auto known = from(given);
  if (!known) {
    must(name, "one of " + std::string(choices));
    return {};
  }
  return *known;
}

template <typename From>
auto Args::optionalWord(const char* name, From from, std::string_view choices) -> decltype(from(std::string_view())) {
  if (!present(name)) return std::nullopt;
  const auto known = word(name, from, choices);
  if (!ok()) return std::nullopt;
  return known;
}

}  // namespace lumaro
