/*
 * Lists a parsed RapidJSON object's members in the order JSON.parse leaves them. jsMembers keeps
 * each name at its first position but points it at its last value, then moves the array-index
 * names to the front in ascending numeric order. field scans every member so that the last
 * duplicate wins. Both compare names through textOf, so a NUL inside a name is compared too.
 */
#include "plan/json_object.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <unordered_map>

namespace lumaro {
namespace {

// The numeric value of a name that JavaScript treats as an array index: a
// whole number in canonical form from 0 to 2^32 - 2.
std::optional<std::uint32_t> arrayIndex(std::string_view name) {
  // 4294967294 has ten digits, so a longer name can never be an index. A leading zero ("07") is
  // not canonical, but "0" on its own is.
  if (name.empty() || name.size() > 10) return std::nullopt;
  if (name.size() > 1 && name[0] == '0') return std::nullopt;
  std::uint64_t n = 0;
  for (const char c : name) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + static_cast<std::uint64_t>(c - '0');
  }
  // Ten digits always fit in 64 bits. 4294967295 (2^32 - 1) is excluded, so that name stays among
  // the ordinary names.
  if (n > 4294967294u) return std::nullopt;
  return static_cast<std::uint32_t>(n);
}

}  // namespace

const rapidjson::Value* field(const rapidjson::Value& object, std::string_view name) {
  if (!object.IsObject()) return nullptr;
  const rapidjson::Value* found = nullptr;
  for (const auto& m : object.GetObject()) {
    // There is no break: a later duplicate replaces the earlier match.
    if (textOf(m.name) == name) found = &m.value;
  }
  return found;
}

std::vector<const JsonMember*> jsMembers(const rapidjson::Value& object) {
  std::vector<const JsonMember*> members;
  if (!object.IsObject()) return members;
  members.reserve(object.MemberCount());

  // Big maps (answers keyed by question) get a hash; records stay linear.
  const bool useHash = object.MemberCount() > 24;
  std::unordered_map<std::string_view, std::size_t> placeOf;
  bool anyIndex = false;
  for (const auto& m : object.GetObject()) {
    const std::string_view name = textOf(m.name);
    anyIndex = anyIndex || arrayIndex(name).has_value();
    std::optional<std::size_t> place;
    if (useHash) {
      auto it = placeOf.find(name);
      if (it != placeOf.end()) place = it->second;
      else placeOf.emplace(name, members.size());
    } else {
      for (std::size_t i = 0; i < members.size(); ++i) {
        if (textOf(members[i]->name) == name) {
          place = i;
          break;
        }
      }
    }
    // A repeat overwrites the pointer at the first place, so {"b":1,"a":2,"b":3} gives b with 3,
    // then a with 2.
    if (place) members[*place] = &m;
    else members.push_back(&m);
  }

  if (anyIndex) {
    // The stable partition keeps the other names in their order, and only the index names are
    // sorted, numerically. For example, "b", "10", "2" become "2", "10", "b". Indexes are unique
    // because duplicates were already merged.
    auto firstName = std::stable_partition(members.begin(), members.end(), [](const JsonMember* m) {
      return arrayIndex(textOf(m->name)).has_value();
    });
    std::sort(members.begin(), firstName, [](const JsonMember* a, const JsonMember* b) {
      return *arrayIndex(textOf(a->name)) < *arrayIndex(textOf(b->name));
    });
  }
  return members;
}

}  // namespace lumaro
