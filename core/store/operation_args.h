// Reading the arguments of a store operation sent as JSON. The first problem
// is kept as a sentence naming the argument; once there is one, later reads
// give empty values and the operation must not run.
#pragma once

#include <rapidjson/document.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plan/records.h"

namespace lumaro {

class OperationArgs {
 public:
  explicit OperationArgs(const rapidjson::Value& args) : args_(args) {}

  bool ok() const { return problem_.empty(); }
  const std::string& problem() const { return problem_; }

  // A required argument; absent or of another type is a problem.
  std::string text(const char* name);
  double number(const char* name);
  const rapidjson::Value* record(const char* name);
  const rapidjson::Value* list(const char* name);
  std::vector<std::string> texts(const char* name);
  ScorecardId scorecard(const char* name);

  // An optional argument: absent or null gives nothing.
  std::optional<std::string> optionalText(const char* name);
  std::optional<double> optionalNumber(const char* name);
  std::optional<DateKey> optionalDate(const char* name);
  const rapidjson::Value* optionalRecord(const char* name);

  // The argument read from a record inside the arguments (`input`, `options`).
  OperationArgs inside(const rapidjson::Value* record) const;

  // Records the problem unless an earlier one is kept.
  void fail(std::string sentence);

  const rapidjson::Value* raw(const char* name) const;

 private:
  const rapidjson::Value* present(const char* name) const;  // null when absent or null

  const rapidjson::Value& args_;
  std::string problem_;
};

// A word of the plan, e.g. word(args, "state", goalStateFrom, "active, later or done").
template <typename From>
auto word(OperationArgs& args, const char* name, From from, std::string_view choices)
    -> typename decltype(from(std::string_view()))::value_type {
  const std::string text = args.text(name);
  if (!args.ok()) return {};
  auto known = from(text);
  if (!known) {
    args.fail("The argument " + std::string(name) + " must be one of " + std::string(choices) + ".");
    return {};
  }
  return *known;
}

template <typename From>
auto optionalWord(OperationArgs& args, const char* name, From from, std::string_view choices)
    -> decltype(from(std::string_view())) {
  if (!args.optionalText(name)) return std::nullopt;
  return word(args, name, from, choices);
}

}  // namespace lumaro
