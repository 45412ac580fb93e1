/*
 * Keeps journal entries, named lists with their lines, and motivation keepsakes, each noted in its
 * own list of the plan change. Journal entries and keepsakes are put at the front of their lists,
 * while new lists go to the back. A line is stored inside its list, so adding one is noted as a
 * put of that list.
 */
#include "store/notes.h"

#include "store/list_edits.h"
#include "store/store_text.h"

namespace lumaro {

JournalEntry addJournal(Plan& plan, const JournalInput& input, StoreContext& context, PlanChange& change) {
  JournalEntry entry;
  entry.id = newId(context, "j", plan.journal);
  // The date defaults to today. Only the text is trimmed; goalId and link are kept as given.
  entry.date = input.date.value_or(context.today);
  entry.text = trimmedText(input.text);
  entry.goalId = input.goalId;
  entry.link = input.link;
  entry.mood = input.mood;
  entry.createdAt = context.now;
  prepend(plan.journal, {entry}, change.journal);
  return entry;
}

void putJournal(Plan& plan, JournalEntry entry, StoreContext& context, PlanChange& change) {
  JournalEntry* found = findById(plan.journal, entry.id);
  if (!found) return;
  // The whole stored entry is replaced, createdAt included, and editedAt is always set to now.
  entry.editedAt = context.now;
  *found = std::move(entry);
  change.journal.markPut(found->id);
}

void removeJournal(Plan& plan, const std::string& entryId, PlanChange& change) {
  removeById(plan.journal, entryId, change.journal);
}

PlanList addList(Plan& plan, const std::string& name, StoreContext& context, PlanChange& change) {
  PlanList list;
  list.id = newId(context, "l", plan.lists);
  list.name = trimmedText(name);
  // A name that is blank after trimming becomes "New list".
  if (list.name.empty()) list.name = "New list";
  list.createdAt = context.now;
  return append(plan.lists, std::move(list), change.lists);
}

void putList(Plan& plan, const PlanList& list, PlanChange& change) {
  if (PlanList* found = findById(plan.lists, list.id)) {
    *found = list;
    change.lists.markPut(list.id);
  }
}

void removeList(Plan& plan, const std::string& listId, PlanChange& change) {
  removeById(plan.lists, listId, change.lists);
}

std::optional<ListLine> addListLine(Plan& plan, const std::string& listId, const std::string& text,
                                    StoreContext& context, PlanChange& change) {
  PlanList* list = findById(plan.lists, listId);
  // The text is trimmed and then cut to 200 characters. An unknown list or empty text gives no
  // line and notes no change.
  const std::string kept = cutToLength(trimmedText(text), 200);
  if (!list || kept.empty()) return std::nullopt;
  ListLine line{newId(context, "ln", list->lines), kept, false, {}};
  list->lines.push_back(line);
  change.lists.markPut(listId);
  return line;
}

void finishListName(Plan& plan, const std::string& listId, PlanChange& change) {
  PlanList* list = findById(plan.lists, listId);
  // Only a name that is blank after trimming is replaced. Otherwise nothing is noted.
  if (!list || !trimmedText(list->name).empty()) return;
  list->name = "New list";
  change.lists.markPut(listId);
}

Keepsake addMotivation(Plan& plan, const KeepsakeInput& input, StoreContext& context, PlanChange& change) {
  // The keepsake text is trimmed, and the link is kept as given.
  Keepsake keepsake{newId(context, "mo", plan.motivation), input.kind, trimmedText(input.text), input.link,
                    context.now, {}};
  prepend(plan.motivation, {keepsake}, change.motivation);
  return keepsake;
}

void removeMotivation(Plan& plan, const std::string& keepsakeId, PlanChange& change) {
  removeById(plan.motivation, keepsakeId, change.motivation);
}

}  // namespace lumaro
