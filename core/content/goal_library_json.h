// The goal library as the page reads it.
#pragma once

#include "content/goal_library.h"
#include "plan/json_writer.h"

namespace lumaro {

// A library goal with every field: id, scorecard, area, texts, length,
// rhythm, ways to know, first step and tags.
void writeLibraryGoal(JsonWriter& out, const LibraryGoal& goal);

// Whether a draft written from the library says that it is shown in no other
// scorecard (an empty `alsoIn`) or leaves that out.
enum class DraftLists { plain, withAlsoIn };

// The library goal as the goal draft the goal builder saves: its ways to
// know copied and `libraryId` set to its id, so the new goal remembers where
// it came from.
void writeLibraryDraft(JsonWriter& out, const LibraryGoal& goal, DraftLists lists = DraftLists::plain);

}  // namespace lumaro
