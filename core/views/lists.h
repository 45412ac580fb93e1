// The lists: simple named checklists, each card with its count and the words
// its buttons are read by. The Me Notes page shows this view.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plan/records.h"
#include "scoring/score_index.h"

namespace lumaro {

struct ListsArgs {};

struct ListLineView {
  std::string lineId;
  std::string text;
  bool done = false;
  std::string remove;  // "Remove {text}"
};

struct ListCard {
  std::string listId;
  std::string name;
  std::string rename;   // "Rename {name}"
  std::string count;    // "Nothing on this list yet" or "2 of 5 done"
  std::string addLine;  // "Add a line to {name}"
  std::vector<ListLineView> lines;
};

struct ListsView {
  bool any = false;
  std::string firstHeading;  // "Make your first list"
  std::string firstText;
  std::vector<ListCard> lists;  // in stored order
};

ListsView buildLists(const Plan& plan, const ScoreIndex& index, const DateKey& today, const ListsArgs& args);

// What the lists' two small forms say about what was typed.
struct ListsCheck {
  std::optional<std::string> name;  // the problem with a new list's name
  bool lineReady = false;           // a line may be added
};

ListsCheck checkLists(std::string_view name, std::string_view line);

}  // namespace lumaro
