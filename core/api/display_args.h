// Reading the plain values the score displays send: numbers that may be
// missing, lists of weekly values with gaps, texts and score views.
#pragma once

#include <rapidjson/document.h>

#include <optional>
#include <string>
#include <vector>

#include "api/command_args.h"
#include "scoring/views.h"

namespace lumaro {

// A number or null; absent reads as null.
Read<std::optional<double>> optionalNumberArg(const rapidjson::Value& args, const char* name);

// A score from 0 to 100 or null; absent reads as null.
Read<std::optional<double>> scoreArg(const rapidjson::Value& args, const char* name);

// A list of scores from 0 to 100 and nulls; absent reads as an empty list.
Read<std::vector<std::optional<double>>> scoresArg(const rapidjson::Value& args, const char* name);

// A number; absent reads as `fallback`.
Read<double> numberArg(const rapidjson::Value& args, const char* name, double fallback);

// A whole number (required).
Read<int> wholeArg(const rapidjson::Value& args, const char* name);

// true or false; absent reads as `fallback`.
Read<bool> boolArg(const rapidjson::Value& args, const char* name, bool fallback);

// true, false or null; absent reads as null.
Read<std::optional<bool>> optionalBoolArg(const rapidjson::Value& args, const char* name);

// Text; absent reads as `fallback`.
Read<std::string> textArg(const rapidjson::Value& args, const char* name, std::string fallback);

// "up", "down", "level" or null.
Read<std::optional<Trend>> trendArg(const rapidjson::Value& args, const char* name);

// A list of texts; absent reads as an empty list.
Read<std::vector<std::string>> textListArg(const rapidjson::Value& args, const char* name);

// A JSON list of numbers and nulls, or none when it is something else.
std::optional<std::vector<std::optional<double>>> valueList(const rapidjson::Value& list);

// A list of numbers and nulls (missing weeks); absent reads as an empty list.
Read<std::vector<std::optional<double>>> valuesArg(const rapidjson::Value& args, const char* name);

// The score view fields a display reads: score (0 to 100), provisional,
// delta, trend.
Read<ScoreView> viewArg(const rapidjson::Value& args, const char* name);

}  // namespace lumaro
