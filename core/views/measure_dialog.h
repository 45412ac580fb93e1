// The measure dialog of the goal page: adding a way to know to a goal, or
// changing one, with whether it may be removed and why not.
#pragma once

#include <optional>
#include <string>

#include "drafting/measure_draft.h"
#include "plan/records.h"
#include "scoring/score_index.h"

namespace lumaro {

struct MeasureDialogArgs {
  std::string goalId;
  std::optional<std::string> measureId;  // none to add one
};

struct MeasureDialogView {
  bool adding = true;
  std::string title;  // when the caller gives none
  std::string sub;
  MeasureDraft draft;  // the measure as typed text, or a new feeling measure
  bool lockKind = false;  // a stored measure keeps its kind and role
  DateKey endDate;        // the goal's
  std::optional<std::string> changeHint;  // changing a target rescores past weeks
  bool removable = false;
  std::optional<std::string> keepReason;  // why it cannot be removed
  std::string saveLabel;                  // "Save changes" or "Add to goal"
  std::string savedToast;                 // "Saved" or "Added to this goal"
};

struct MeasureDialogBuild {
  std::optional<MeasureDialogView> view;
  std::string error;  // an unknown goal or measure
};

MeasureDialogBuild buildMeasureDialog(const Plan& plan, const ScoreIndex& index, const DateKey& today,
                                      const MeasureDialogArgs& args);

}  // namespace lumaro
