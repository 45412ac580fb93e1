// Reading a command's arguments, with a sentence for each thing that is wrong.
#pragma once

#include <rapidjson/document.h>

#include <optional>
#include <string>

#include "plan/records.h"

namespace lumaro {

// A value, or the sentence that says why there is none.
template <typename T>
struct Read {
  std::optional<T> value;
  std::string problem;

  Read(T v) : value(std::move(v)) {}
  static Read fail(std::string sentence) {
    Read read;
    read.problem = std::move(sentence);
    return read;
  }

 private:
  Read() = default;
};

// The argument `plan`, checked, read and migrated. `changed` tells whether the
// migration changed anything.
struct PlanArg {
  Plan plan;
  bool changed = false;
};
Read<PlanArg> planArg(const rapidjson::Value& args);

bool hasArg(const rapidjson::Value& args, const char* name);

// The optional argument `today` (a DateKey), else the core's today.
Read<DateKey> todayArg(const rapidjson::Value& args, const struct CoreState& state, Time nowMs);

// The optional argument `weeks`: a whole number from 1 to 520, 12 when absent.
Read<int> weeksArg(const rapidjson::Value& args);

}  // namespace lumaro
