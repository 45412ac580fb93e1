/*
 * Declares the JSON writers for the Me Notes view and for the journal entry check.
 */
#pragma once

#include "plan/json_writer.h"
#include "views/notes.h"

namespace lumaro {

void writeNotes(JsonWriter& out, const NotesView& view);
void writeJournalEntryCheck(JsonWriter& out, const JournalEntryCheck& check);

}  // namespace lumaro
