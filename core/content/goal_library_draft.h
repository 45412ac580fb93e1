// A library goal as the goal draft the store adds.
#pragma once

#include "content/goal_library.h"
#include "store/goals.h"

namespace lumaro {

// Its ways to know copied, its first step kept, and `libraryId` set to its
// id so the new goal remembers where it came from.
GoalDraft libraryDraft(const LibraryGoal& goal);

}  // namespace lumaro
