// Reading a parsed JSON object the way JavaScript sees it after JSON.parse:
// a repeated name keeps its first place and its last value, and names that
// are array indexes ("0", "7", "42") come first, in ascending order.
#pragma once

#include <rapidjson/document.h>

#include <string_view>
#include <vector>

namespace lumaro {

using JsonMember = rapidjson::Value::Member;

// The value of the member named `name`, or null when there is none or when
// `object` is not an object. A repeated name gives its last value.
const rapidjson::Value* field(const rapidjson::Value& object, std::string_view name);

// The members of an object in JavaScript's order, each name once.
std::vector<const JsonMember*> jsMembers(const rapidjson::Value& object);

// The text of a string value or a member name, NUL characters included.
inline std::string_view textOf(const rapidjson::Value& value) {
  return {value.GetString(), value.GetStringLength()};
}

}  // namespace lumaro
