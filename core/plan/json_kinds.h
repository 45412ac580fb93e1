// The value tests the plan check is made of. Each takes the field as found
// by `field`, so null means the field is absent.
#pragma once

#include <rapidjson/document.h>

#include <cmath>
#include <optional>
#include <string_view>

#include "plan/json_object.h"
#include "plan/names.h"

namespace lumaro {

inline bool isText(const rapidjson::Value* v) { return v && v->IsString(); }
// Plan numbers are finite; a value built in code could hold NaN.
inline bool isNumber(const rapidjson::Value* v) {
  return v && v->IsNumber() && std::isfinite(v->GetDouble());
}
inline bool isBoolean(const rapidjson::Value* v) { return v && v->IsBool(); }
inline bool isRecord(const rapidjson::Value* v) { return v && v->IsObject(); }
inline bool isList(const rapidjson::Value* v) { return v && v->IsArray(); }
inline bool isDate(const rapidjson::Value* v) { return isText(v) && isDateKey(textOf(*v)); }

// True for text that `from` knows, e.g. isWord(v, rhythmFrom).
template <typename From>
bool isWord(const rapidjson::Value* v, From from) {
  return isText(v) && from(textOf(*v)).has_value();
}

inline bool isScorecard(const rapidjson::Value* v) { return isWord(v, scorecardIdFrom); }

template <typename Test>
bool isListOf(const rapidjson::Value* v, Test test) {
  if (!isList(v)) return false;
  for (const auto& item : v->GetArray()) {
    if (!test(&item)) return false;
  }
  return true;
}

inline bool isScorecardList(const rapidjson::Value* v) { return isListOf(v, isScorecard); }
inline bool isTextList(const rapidjson::Value* v) { return isListOf(v, isText); }
inline bool isDateList(const rapidjson::Value* v) { return isListOf(v, isDate); }

template <typename Test>
bool absentOr(const rapidjson::Value* v, Test test) {
  return !v || test(v);
}

}  // namespace lumaro
