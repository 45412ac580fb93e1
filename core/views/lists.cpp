/*
 * Turns the plan's lists into cards for display, one per list in stored order, each with a done
 * count and button labels built from the list and line names. Also checks the two small forms'
 * typed text.
 */
#include "views/lists.h"

#include "plan/js_text.h"

namespace lumaro {

namespace {

// An empty list gets its own wording rather than "0 of 0 done". Otherwise ticked lines are
// counted, so one of Milk and Eggs ticked gives "1 of 2 done".
std::string countOf(const PlanList& list) {
  if (list.lines.empty()) return "Nothing on this list yet";
  std::size_t done = 0;
  for (const ListLine& line : list.lines) done += line.done ? 1 : 0;
  return std::to_string(done) + " of " + std::to_string(list.lines.size()) + " done";
}

}  // namespace

ListsView buildLists(const Plan& plan, const ScoreIndex&, const DateKey&, const ListsArgs&) {
  ListsView view;
  view.any = !plan.lists.empty();
  view.firstHeading = "Make your first list";
  view.firstText =
      "Groceries, books to read, questions for the doctor. A list is a simple checklist you can tick off.";
  for (const PlanList& list : plan.lists) {
    ListCard card;
    card.listId = list.id;
    card.name = list.name;
    card.rename = "Rename " + list.name;
    card.count = countOf(list);
    card.addLine = "Add a line to " + list.name;
    for (const ListLine& line : list.lines)
      card.lines.push_back({line.id, line.text, line.done, "Remove " + line.text});
    view.lists.push_back(std::move(card));
  }
  return view;
}

ListsCheck checkLists(std::string_view name, std::string_view line) {
  ListsCheck check;
  if (trimText(name).empty()) check.name = "Give the list a name, then add it.";
  check.lineReady = !trimText(line).empty();
  return check;
}

}  // namespace lumaro
