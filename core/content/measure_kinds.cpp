#include "content/measure_kinds.h"

#include "wording/numbers.h"

namespace lumaro {
namespace {

constexpr MeasureKindInfo kKinds[] = {
    {MeasureKind::howOften, "How often", "How many days or times?",
     "Count the days or times you did it.", {"days", Period::week, "", ""}},
    {MeasureKind::howMuch, "How much", "How much each day or week?",
     "Add up an amount, like steps or minutes.", {"", Period::day, "", ""}},
    {MeasureKind::stayUnder, "Stay under", "No more than how many?",
     "Keep a number at or below a limit.", {"", Period::week, "", ""}},
    {MeasureKind::moveNumber, "Move a number", "From where to where?",
     "Take a number from where it is to where you want it.", {"", Period::week, "", ""}},
    {MeasureKind::howItFeels, "How it feels", "How would you rate it?", "Rate it with a face.",
     {"rating", Period::week, "80", ""}},
    {MeasureKind::doneOrNot, "Done or not", "Did it happen?",
     "A one-time thing that is either done or not.", {"done", Period::week, "1", ""}},
};

constexpr RhythmInfo kRhythms[] = {
    {Rhythm::daily, "Every day"},
    {Rhythm::twiceWeekly, "2 times per week"},
    {Rhythm::weekly, "Once a week"},
};

constexpr EvaluatePeriod kPeriods[] = {
    {2, "2 weeks"}, {4, "1 month"}, {6, "6 weeks"}, {8, "2 months"}, {12, "3 months"}, {26, "6 months"},
};

}  // namespace

std::span<const MeasureKindInfo> measureKinds() { return kKinds; }

const MeasureKindInfo& measureKindInfo(MeasureKind kind) {
  for (const MeasureKindInfo& info : kKinds)
    if (info.kind == kind) return info;
  return kKinds[0];
}

std::span<const RhythmInfo> rhythms() { return kRhythms; }

std::string_view rhythmLabel(Rhythm rhythm) {
  for (const RhythmInfo& info : kRhythms)
    if (info.rhythm == rhythm) return info.label;
  return kRhythms[2].label;
}

std::span<const EvaluatePeriod> evaluatePeriods() { return kPeriods; }

std::string evaluateLabel(double weeks) {
  for (const EvaluatePeriod& period : kPeriods)
    if (period.weeks == weeks) return std::string(period.label);
  return countText(weeks, "week");
}

}  // namespace lumaro
