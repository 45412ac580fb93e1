/*
 * Reads typed arguments out of a JSON object for display commands. Each reader returns a Read that
 * holds either the value or an error sentence built by must. For most readers a missing member or
 * a JSON null means the fallback or no value, while a present member of the wrong type fails, and
 * numbers must be finite. The score readers add a 0 to 100 range on top of the number readers, and
 * viewArg combines several readers to parse a nested score view object.
 */
#include "api/display_args.h"

#include <cmath>

#include "plan/json_object.h"

namespace lumaro {
namespace {

// For example, must("limit", "a number") gives "The argument limit must be a number."
std::string must(const char* name, const char* what) {
  return std::string("The argument ") + name + " must be " + what + ".";
}

// A member set to null counts the same as one left out.
bool isAbsent(const rapidjson::Value* found) { return !found || found->IsNull(); }

// There are three outcomes: an outer nullopt for anything that is neither null nor a finite
// number, an empty inner value for null, and otherwise the number. For example, null gives {{}},
// 3.5 gives {{3.5}} and "x" gives {}.
std::optional<std::optional<double>> readValues(const rapidjson::Value& value) {
  if (value.IsNull()) return std::optional<double>();
  if (value.IsNumber() && std::isfinite(value.GetDouble())) return std::optional<double>(value.GetDouble());
  return std::nullopt;
}

}  // namespace

Read<std::optional<double>> optionalNumberArg(const rapidjson::Value& args, const char* name) {
  const rapidjson::Value* found = field(args, name);
  // Absent or null both give an empty optional, not a failure.
  if (isAbsent(found)) return Read<std::optional<double>>(std::nullopt);
  const auto value = readValues(*found);
  if (!value) return Read<std::optional<double>>::fail(must(name, "a number or null"));
  return Read<std::optional<double>>(*value);
}

// An empty value counts as a score, and the bounds are inclusive: 0 and 100 pass, while 100.5 and
// -1 fail.
bool isScore(const std::optional<double>& value) { return !value || (*value >= 0 && *value <= 100); }

Read<std::optional<double>> scoreArg(const rapidjson::Value& args, const char* name) {
  Read<std::optional<double>> read = optionalNumberArg(args, name);
  // A failed read has no value, so it passes through with its own sentence and skips the range
  // check.
  if (read.value && !isScore(*read.value))
    return Read<std::optional<double>>::fail(must(name, "a score from 0 to 100, or null"));
  return read;
}

Read<std::vector<std::optional<double>>> scoresArg(const rapidjson::Value& args, const char* name) {
  using Values = std::vector<std::optional<double>>;
  Read<Values> read = valuesArg(args, name);
  // A missing member gives an empty list, which passes. A single item outside the range fails the
  // whole list, as in [50, null, 120].
  if (!read.value) return Read<Values>::fail(must(name, "a list of scores from 0 to 100 and nulls"));
  for (const std::optional<double>& value : *read.value)
    if (!isScore(value)) return Read<Values>::fail(must(name, "a list of scores from 0 to 100 and nulls"));
  return read;
}

Read<double> numberArg(const rapidjson::Value& args, const char* name, double fallback) {
  const rapidjson::Value* found = field(args, name);
  // A present member is never rounded or clamped; any finite number is returned as sent.
  if (isAbsent(found)) return Read<double>(fallback);
  if (!found->IsNumber() || !std::isfinite(found->GetDouble()))
    return Read<double>::fail(must(name, "a number"));
  return Read<double>(found->GetDouble());
}

Read<int> wholeArg(const rapidjson::Value& args, const char* name) {
  const rapidjson::Value* found = field(args, name);
  // Unlike the other readers, this one has no fallback, so a missing member or null fails.
  // Fractions such as 2.5 fail, and magnitudes above 1e9 fail so that the cast to int below cannot
  // overflow.
  if (!found || !found->IsNumber() || found->GetDouble() != std::floor(found->GetDouble()) ||
      std::fabs(found->GetDouble()) > 1e9)
    return Read<int>::fail(must(name, "a whole number"));
  return Read<int>(static_cast<int>(found->GetDouble()));
}

Read<bool> boolArg(const rapidjson::Value& args, const char* name, bool fallback) {
  const rapidjson::Value* found = field(args, name);
  if (isAbsent(found)) return Read<bool>(fallback);
  if (!found->IsBool()) return Read<bool>::fail(must(name, "true or false"));
  return Read<bool>(found->GetBool());
}

Read<std::optional<bool>> optionalBoolArg(const rapidjson::Value& args, const char* name) {
  const rapidjson::Value* found = field(args, name);
  if (isAbsent(found)) return Read<std::optional<bool>>(std::nullopt);
  if (!found->IsBool()) return Read<std::optional<bool>>::fail(must(name, "true, false or null"));
  return Read<std::optional<bool>>(found->GetBool());
}

Read<std::string> textArg(const rapidjson::Value& args, const char* name, std::string fallback) {
  const rapidjson::Value* found = field(args, name);
  // Absent or null gives the fallback, which may itself be empty text.
  if (isAbsent(found)) return Read<std::string>(std::move(fallback));
  if (!found->IsString()) return Read<std::string>::fail(must(name, "text"));
  return Read<std::string>(std::string(textOf(*found)));
}

Read<std::optional<Trend>> trendArg(const rapidjson::Value& args, const char* name) {
  const rapidjson::Value* found = field(args, name);
  if (isAbsent(found)) return Read<std::optional<Trend>>(std::nullopt);
  // Matching is exact and case-sensitive, so "Up" fails, as does any non-string.
  if (found->IsString()) {
    const std::string_view text = textOf(*found);
    if (text == "up") return Read<std::optional<Trend>>(Trend::up);
    if (text == "down") return Read<std::optional<Trend>>(Trend::down);
    if (text == "level") return Read<std::optional<Trend>>(Trend::level);
  }
  return Read<std::optional<Trend>>::fail(must(name, "\"up\", \"down\", \"level\" or null"));
}

Read<std::vector<std::string>> textListArg(const rapidjson::Value& args, const char* name) {
  const rapidjson::Value* found = field(args, name);
  std::vector<std::string> texts;
  // Only a missing member gives an empty list. Null is present and not an array, so it fails.
  if (!found) return Read<std::vector<std::string>>(std::move(texts));
  if (!found->IsArray()) return Read<std::vector<std::string>>::fail(must(name, "a list of texts"));
  for (const rapidjson::Value& item : found->GetArray()) {
    // One item that is not text fails the whole list, and no partial list is returned.
    if (!item.IsString()) return Read<std::vector<std::string>>::fail(must(name, "a list of texts"));
    texts.emplace_back(textOf(item));
  }
  return Read<std::vector<std::string>>(std::move(texts));
}

std::optional<std::vector<std::optional<double>>> valueList(const rapidjson::Value& list) {
  // Returns nullopt for a non-array or for any bad item. Null items stay in place as empty
  // entries, keeping their positions.
  if (!list.IsArray()) return std::nullopt;
  std::vector<std::optional<double>> values;
  for (const rapidjson::Value& item : list.GetArray()) {
    const auto value = readValues(item);
    if (!value) return std::nullopt;
    values.push_back(*value);
  }
  return values;
}

Read<std::vector<std::optional<double>>> valuesArg(const rapidjson::Value& args, const char* name) {
  using Values = std::vector<std::optional<double>>;
  const rapidjson::Value* found = field(args, name);
  // As with textListArg, only a missing member gives an empty list, while null fails in valueList.
  if (!found) return Read<Values>(Values{});
  auto values = valueList(*found);
  if (!values) return Read<Values>::fail(must(name, "a list of numbers and nulls"));
  return Read<Values>(std::move(*values));
}

Read<ScoreView> viewArg(const rapidjson::Value& args, const char* name) {
  const rapidjson::Value* found = field(args, name);
  // The view must be present as an object; there is no fallback.
  if (!found || !found->IsObject()) return Read<ScoreView>::fail(must(name, "a score view"));
  const rapidjson::Value& object = *found;
  ScoreView view;
  Read<std::optional<double>> score = scoreArg(object, "score");
  Read<bool> provisional = boolArg(object, "provisional", false);
  Read<std::optional<double>> delta = optionalNumberArg(object, "delta");
  Read<std::optional<Trend>> trend = trendArg(object, "trend");
  // All four members are read before this check, and any failure is reported with one sentence
  // naming the whole view rather than the failing member.
  if (!score.value || !provisional.value || !delta.value || !trend.value)
    return Read<ScoreView>::fail(must(name, "a score view (score, provisional, delta and trend)"));
  view.score = *score.value;
  view.provisional = *provisional.value;
  // A delta is points between two scores; anything wider is not a view.
  if (*delta.value && std::fabs(**delta.value) > 100)
    return Read<ScoreView>::fail(must(name, "a score view (score, provisional, delta and trend)"));
  // Rounded to the nearest whole point, with halves away from zero: 2.5 becomes 3 and -2.5 becomes
  // -3.
  if (*delta.value) view.delta = static_cast<int>(std::lround(**delta.value));
  view.trend = *trend.value;
  return Read<ScoreView>(std::move(view));
}

}  // namespace lumaro
