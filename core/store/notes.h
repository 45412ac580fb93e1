// Me Notes, lists and the keepsakes of the motivation page.
#pragma once

#include <optional>
#include <string>

#include "plan/records.h"
#include "store/plan_change.h"
#include "store/store_context.h"

namespace lumaro {

struct JournalInput {
  std::optional<DateKey> date;  // today when absent
  std::string text;
  std::optional<std::string> goalId;
  std::optional<std::string> link;
  std::optional<double> mood;
};

// The entry, put at the front.
JournalEntry addJournal(Plan& plan, const JournalInput& input, StoreContext& context, PlanChange& change);
// Replaces the entry of the same id and marks it edited now.
void putJournal(Plan& plan, JournalEntry entry, StoreContext& context, PlanChange& change);
void removeJournal(Plan& plan, const std::string& entryId, PlanChange& change);

// A list with no lines; a blank name becomes "New list".
PlanList addList(Plan& plan, const std::string& name, StoreContext& context, PlanChange& change);
void putList(Plan& plan, const PlanList& list, PlanChange& change);
void removeList(Plan& plan, const std::string& listId, PlanChange& change);

// A line at the end of the list: the text trimmed and cut to 200 characters.
// None for a list that is not there or a text that is blank.
std::optional<ListLine> addListLine(Plan& plan, const std::string& listId, const std::string& text,
                                    StoreContext& context, PlanChange& change);

// Once a name has been typed: a blank one becomes "New list".
void finishListName(Plan& plan, const std::string& listId, PlanChange& change);

struct KeepsakeInput {
  KeepsakeKind kind = KeepsakeKind::note;
  std::string text;
  std::optional<std::string> link;
};

// The keepsake, put at the front.
Keepsake addMotivation(Plan& plan, const KeepsakeInput& input, StoreContext& context, PlanChange& change);
void removeMotivation(Plan& plan, const std::string& keepsakeId, PlanChange& change);

}  // namespace lumaro
