// For tests of undo and redo: a patch applied to a plan held as JSON, as the
// page applies it to its copy, and the inverse of a patch made from the plan
// before it, as the page's history makes it.
#pragma once

#include <rapidjson/document.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "plan/json_object.h"
#include "store/plan_change.h"

namespace lumaro::history_test {

using rapidjson::Document;
using rapidjson::Value;
using Alloc = Document::AllocatorType;

// A record that is an object is known by its "id" field. A plain value, such as a string in a list
// of ids, is its own id.
inline const Value* idOf(const Value& record) { return record.IsObject() ? field(record, "id") : &record; }

// Gives the index of the first record with that id, or -1 when there is none.
inline int indexOf(const Value& list, const Value& id) {
  for (rapidjson::SizeType i = 0; i < list.Size(); ++i)
    if (*idOf(list[i]) == id) return static_cast<int>(i);
  return -1;
}

// Applies one list's patch in a fixed order: removals, then puts, then the "order" move, and last
// the positioned inserts taken from "at". Each later step sees the list as the earlier steps left
// it.
inline void applyListPatch(Value& list, const Value& patch, std::string_view name, Alloc& alloc) {
  if (const Value* removed = field(patch, "removed"))
    for (const Value& id : removed->GetArray())
      for (int at = indexOf(list, id); at >= 0; at = indexOf(list, id)) list.Erase(list.Begin() + at);
  // These are new records that have an "at" index. They are held back until after the order step,
  // so their indexes refer to the finished list.
  std::vector<std::pair<std::size_t, Value>> placed;
  if (const Value* put = field(patch, "put")) {
    const Value* at = field(patch, "at");
    Value fresh(rapidjson::kArrayType);
    for (const Value& record : put->GetArray()) {
      // A put record whose id is already in the list is overwritten in place. A new one goes to
      // placed if "at" names it, otherwise to fresh.
      if (int i = indexOf(list, record["id"]); i >= 0) list[i].CopyFrom(record, alloc);
      else if (const Value* place = at ? field(*at, textOf(record["id"])) : nullptr)
        placed.emplace_back(static_cast<std::size_t>(place->GetDouble()), Value(record, alloc));
      else fresh.PushBack(Value(record, alloc), alloc);
    }
    Value next(rapidjson::kArrayType);
    // New records without a position go to the front for lists that putsNewFirst names, and to the
    // back otherwise.
    if (putsNewFirst(name))
      for (Value& r : fresh.GetArray()) next.PushBack(Value(r, alloc), alloc);
    for (Value& r : list.GetArray()) next.PushBack(Value(r, alloc), alloc);
    if (!putsNewFirst(name))
      for (Value& r : fresh.GetArray()) next.PushBack(Value(r, alloc), alloc);
    list = std::move(next);
  }
  // Listed ids move to the front in the listed order, and unknown ids are skipped. Every record
  // not listed follows in its old relative order.
  if (const Value* order = field(patch, "order")) {
    Value next(rapidjson::kArrayType);
    for (const Value& id : order->GetArray())
      if (int i = indexOf(list, id); i >= 0) {
        next.PushBack(Value(list[i], alloc), alloc);
        list.Erase(list.Begin() + i);
      }
    for (Value& r : list.GetArray()) next.PushBack(Value(r, alloc), alloc);
    list = std::move(next);
  }
  if (placed.empty()) return;
  // A stable sort keeps the put order among records that share a target index.
  std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  Value merged(rapidjson::kArrayType);
  auto next = placed.begin();
  for (Value& record : list.GetArray()) {
    // Before each existing record, every held record whose index is at most the current merged
    // size is inserted. For a list [x, y] with held records at 0 and 2, the result is [p0, x, p2,
    // y].
    for (; next != placed.end() && next->first <= merged.Size(); ++next) merged.PushBack(next->second, alloc);
    merged.PushBack(Value(record, alloc), alloc);
  }
  // Indexes past the end of the list are appended in order.
  for (; next != placed.end(); ++next) merged.PushBack(next->second, alloc);
  list = std::move(merged);
}

// Top-level fields in "set" are overwritten or added, names in "unset" are removed, and each entry
// under "lists" is patched in that named list, which must already exist.
inline void applyPatch(Document& plan, const Value& patch) {
  auto& alloc = plan.GetAllocator();
  if (const Value* set = field(patch, "set"))
    for (const auto& member : set->GetObject()) {
      if (plan.HasMember(member.name)) plan[member.name].CopyFrom(member.value, alloc);
      else plan.AddMember(Value(member.name, alloc), Value(member.value, alloc), alloc);
    }
  if (const Value* unset = field(patch, "unset"))
    for (const Value& name : unset->GetArray()) plan.RemoveMember(name);
  if (const Value* lists = field(patch, "lists"))
    for (const auto& member : lists->GetObject())
      applyListPatch(plan[member.name], member.value, textOf(member.name), alloc);
}

// The patch that takes the plan after `patch` back to `before`.
inline Document inverseOf(const Value& before, const Value& patch) {
  Document inverse(rapidjson::kObjectType);
  auto& alloc = inverse.GetAllocator();
  Value set(rapidjson::kObjectType), unset(rapidjson::kArrayType), lists(rapidjson::kObjectType);
  // Every field the patch set or unset goes back to its value in before, or is unset when before
  // lacked it. updatedAt is never restored, so the inverse leaves it as the patch made it.
  auto restore = [&](const Value& name) {
    if (textOf(name) == "updatedAt") return;
    if (const Value* was = field(before, textOf(name)))
      set.AddMember(Value(name, alloc), Value(*was, alloc), alloc);
    else
      unset.PushBack(Value(name, alloc), alloc);
  };
  if (const Value* s = field(patch, "set"))
    for (const auto& member : s->GetObject()) restore(member.name);
  if (const Value* u = field(patch, "unset"))
    for (const Value& name : u->GetArray()) restore(name);
  if (const Value* l = field(patch, "lists"))
    for (const auto& member : l->GetObject()) {
      const Value& list = before[member.name];
      std::unordered_map<std::string_view, std::size_t> firstAt;
      // Walking backwards leaves each id mapped to its first index, matching the rule that id
      // lookups act on the first record. For ids [a, b, a], a maps to 0.
      for (rapidjson::SizeType i = list.Size(); i-- > 0;) firstAt[textOf(*idOf(list[i]))] = i;
      Value removed(rapidjson::kArrayType), at(rapidjson::kObjectType);
      std::vector<std::size_t> back;  // indexes of the records to put back
      if (const Value* put = field(member.value, "put"))
        for (const Value& record : put->GetArray()) {
          auto found = firstAt.find(textOf(record["id"]));
          // A put id that was not in before was new, so the inverse removes it. One that was there
          // is put back with its old content.
          if (found == firstAt.end()) removed.PushBack(Value(record["id"], alloc), alloc);
          else back.push_back(found->second);
        }
      const Value* order = field(member.value, "order");
      if (const Value* gone = field(member.value, "removed"))
        for (const Value& id : gone->GetArray())
          if (auto found = firstAt.find(textOf(id)); found != firstAt.end()) {
            back.push_back(found->second);
            // A removed record goes back with its old index in "at", so applyListPatch reinserts
            // it where it was. When the patch reordered the list, the restored full order places
            // it instead.
            if (!order) at.AddMember(Value(id, alloc), Value(static_cast<double>(found->second)), alloc);
          }
      // Sorting makes the put-back records follow their order in before.
      std::sort(back.begin(), back.end());
      Value change(rapidjson::kObjectType);
      if (!removed.Empty()) change.AddMember("removed", removed, alloc);
      if (!back.empty()) {
        Value put(rapidjson::kArrayType);
        for (std::size_t i : back) put.PushBack(Value(list[static_cast<rapidjson::SizeType>(i)], alloc), alloc);
        change.AddMember("put", put, alloc);
      }
      if (!at.ObjectEmpty()) change.AddMember("at", at, alloc);
      if (order) {
        Value ids(rapidjson::kArrayType);
        // The inverse order is the whole id sequence of before.
        for (const Value& record : list.GetArray()) ids.PushBack(Value(*idOf(record), alloc), alloc);
        change.AddMember("order", ids, alloc);
      }
      lists.AddMember(Value(member.name, alloc), change, alloc);
    }
  if (!set.ObjectEmpty()) inverse.AddMember("set", set, alloc);
  if (!unset.Empty()) inverse.AddMember("unset", unset, alloc);
  if (!lists.ObjectEmpty()) inverse.AddMember("lists", lists, alloc);
  return inverse;
}

}  // namespace lumaro::history_test
