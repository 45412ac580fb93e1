/*
 * Builds the goal page's measure dialog for one goal: it finds the goal, collects that goal's
 * measures, and then fills either an adding view around a fresh feeling draft, or an editing view
 * around the chosen measure's draft. The editing view also carries a rescoring hint and whether
 * the measure may be removed. An unknown goal or measure yields no view and an error sentence
 * instead.
 */
#include "views/measure_dialog.h"

#include <algorithm>

namespace lumaro {

MeasureDialogBuild buildMeasureDialog(const Plan& plan, const ScoreIndex&, const DateKey&,
                                      const MeasureDialogArgs& args) {
  const auto goal = std::find_if(plan.goals.begin(), plan.goals.end(), [&](const Goal& g) { return g.id == args.goalId; });
  // The error sentence quotes the id as given, so an empty goal id reads "...with the id ." and no
  // view is returned.
  if (goal == plan.goals.end()) return {std::nullopt, "The plan has no goal with the id " + args.goalId + "."};
  std::vector<const Measure*> measures;
  for (const Measure& m : plan.measures)
    if (m.goalId == goal->id) measures.push_back(&m);

  MeasureDialogView view;
  view.endDate = goal->endDate;
  if (!args.measureId) {
    view.title = "Add another way to know";
    view.sub = "A second number shows a different side of the same goal, such as the result that follows your effort.";
    // The adding view returns here, before any removal check, so adding stays true and lockKind
    // and removable stay false from their defaults.
    view.draft = newMeasureDraft("mf0", MeasureKind::howItFeels, MeasureRole::getting);
    view.saveLabel = "Add to goal";
    view.savedToast = "Added to this goal";
    return {std::move(view), ""};
  }

  // The id is searched only among this goal's measures, so the id of a measure on another goal
  // gets the error below.
  const auto found =
      std::find_if(measures.begin(), measures.end(), [&](const Measure* m) { return m->id == *args.measureId; });
  if (found == measures.end())
    return {std::nullopt, "The goal has no measure with the id " + *args.measureId + "."};
  const Measure& measure = **found;
  view.adding = false;
  view.title = "Edit how I'll know";
  view.sub = measure.label;
  view.draft = measureDraftOf("mf0", measure);
  view.lockKind = true;
  view.saveLabel = "Save changes";
  view.savedToast = "Saved";
  // A done-or-not measure gets no change hint; every other kind does.
  if (measure.kind != MeasureKind::doneOrNot)
    view.changeHint = "Earlier weeks are scored against the target as it is now, so a change here moves past faces too.";
  const auto doing = std::count_if(measures.begin(), measures.end(),
                                   [](const Measure* m) { return m->role == MeasureRole::doing; });
  if (measures.size() == 1)
    view.keepReason = "A goal needs at least one way to know how it is going, so this one stays.";
  else if (measure.role == MeasureRole::doing && doing == 1)
    view.keepReason =
        "This is the only What I do on this goal. Add another before removing it, so there is always something you "
        "can act on.";
  // Removable is exactly the absence of a keep reason.
  view.removable = !view.keepReason;
  return {std::move(view), ""};
}

}  // namespace lumaro
