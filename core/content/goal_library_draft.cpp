#include "content/goal_library_draft.h"

namespace lumaro {

GoalDraft libraryDraft(const LibraryGoal& goal) {
  GoalDraft draft;
  draft.scorecardId = goal.scorecardId;
  draft.area = goal.area;
  draft.name = goal.name;
  draft.want = goal.want;
  draft.why = goal.why;
  draft.weeks = goal.weeks;
  draft.rhythm = goal.rhythm;
  draft.measures = goal.measures;
  draft.firstAction = goal.firstAction;
  draft.libraryId = goal.id;
  return draft;
}

}  // namespace lumaro
