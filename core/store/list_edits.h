// Edits of the plan's lists that note themselves in a ListChange.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "store/plan_change.h"

namespace lumaro {

// The first record of that id. Ids are unique within a list, but a plan
// written before the store made them so may hold two records with one id;
// every operation by id then acts on the first of them only.
template <typename Record>
Record* findById(std::vector<Record>& list, const std::string& id) {
  for (Record& record : list)
    if (record.id == id) return &record;
  return nullptr;
}

template <typename Record>
const Record* findById(const std::vector<Record>& list, std::string_view id) {
  for (const Record& record : list)
    if (record.id == id) return &record;
  return nullptr;
}

template <typename Record>
Record& append(std::vector<Record>& list, Record record, ListChange& change) {
  change.markAdded(record.id);
  list.push_back(std::move(record));
  return list.back();
}

// Puts the records at the front, keeping their order.
template <typename Record>
void prepend(std::vector<Record>& list, std::vector<Record> records, ListChange& change) {
  for (const Record& record : records) change.markAdded(record.id);
  list.insert(list.begin(), std::make_move_iterator(records.begin()), std::make_move_iterator(records.end()));
}

// Removes the first record of that id; false when there is none.
template <typename Record>
bool removeById(std::vector<Record>& list, const std::string& id, ListChange& change) {
  auto at = std::find_if(list.begin(), list.end(), [&](const Record& r) { return r.id == id; });
  if (at == list.end()) return false;
  change.markRemoved(id);
  list.erase(at);
  return true;
}

// Removes every record the test holds for, keeping the order of the rest.
template <typename Record, typename Test>
std::size_t removeWhere(std::vector<Record>& list, Test test, ListChange& change) {
  auto kept = std::stable_partition(list.begin(), list.end(), [&](const Record& r) { return !test(r); });
  std::size_t removed = static_cast<std::size_t>(list.end() - kept);
  for (auto it = kept; it != list.end(); ++it) change.markRemoved(it->id);
  list.erase(kept, list.end());
  return removed;
}

// Removes the records at the marked positions, keeping the order of the rest.
template <typename Record>
void removeMarked(std::vector<Record>& list, const std::vector<bool>& marked, ListChange& change) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i < marked.size() && marked[i]) {
      change.markRemoved(list[i].id);
      continue;
    }
    if (kept != i) list[kept] = std::move(list[i]);
    ++kept;
  }
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.end());
}

}  // namespace lumaro
