#include "drafting/measure_form.h"

#include "wording/measure_words.h"

namespace lumaro {

MeasureForm measureForm(const MeasureDraft& draft, const std::optional<DateKey>& endDate) {
  MeasureForm form;
  form.problems = measureDraftProblems(draft);
  if (draft.kind == MeasureKind::howItFeels) form.face = targetFace(draft.target);
  if (draft.kind == MeasureKind::stayUnder) {
    const std::optional<double> limit = readTypedNumber(draft.target);
    form.zeroLimit = limit && *limit == 0;
  }
  // The label is the one problem the target's words do not depend on: the
  // form says how the target reads while the label is still to come.
  MeasureProblems besideLabel = form.problems;
  besideLabel.label.reset();
  if (besideLabel.empty()) form.readsAs = measurePhrase(measureOfDraft(draft), endDate);
  return form;
}

}  // namespace lumaro
