/*
 * Unit tests for the target editor helpers. They check the step at each size threshold, unit
 * wording with dollar spellings and blank units, the days-of-the-week maximum, the three editor
 * modes, refusal of incomplete targets, and the feeling faces. Measures come from the fixture's
 * doing helper, with the kind, unit, period, target or start overridden case by case. A fixed end
 * date keeps the measure phrases in hints and alerts stable.
 */
#include "getting_started/target_editor.h"

#include <gtest/gtest.h>

#include "getting_started/test_picks.h"

namespace lumaro {
namespace {

using namespace picks_fixture;

const DateKey kEnd = "2027-03-10";

TEST(TargetStep, GrowsWithTheTargetsSize) {
  // Each threshold is inclusive on its low side: 19 steps by 1 and 20 by 5, and 59.5 still steps
  // by 5. The negative case checks that the magnitude decides.
  const std::pair<double, double> cases[] = {{0, 1},    {19, 1},     {20, 5},     {59.5, 5},  {60, 10},
                                             {199, 10}, {200, 25},   {999, 25},   {1000, 100}, {4999, 100},
                                             {5000, 500}, {-250, 25}, {250000, 500}};
  for (const auto& [target, step] : cases) EXPECT_EQ(targetStep(target), step) << target;
}

TEST(TargetUnitText, SaysDollarsAndThePeriod) {
  struct Case {
    MeasureKind kind;
    const char* unit;
    Period period;
    const char* text;
  };
  // " USD " is trimmed before matching, and "Dollar" matches regardless of case. A blank unit
  // leaves only the period, and a number being moved drops the period, even for dollars.
  const Case cases[] = {
      {MeasureKind::howOften, "days", Period::week, "days per week"},
      {MeasureKind::howMuch, " USD ", Period::day, "dollars per day"},
      {MeasureKind::stayUnder, "$", Period::day, "dollars per day"},
      {MeasureKind::howMuch, "Dollar", Period::week, "dollars per week"},
      {MeasureKind::howMuch, "  ", Period::day, "per day"},
      {MeasureKind::moveNumber, "kg", Period::week, "kg"},
      {MeasureKind::moveNumber, "dollars", Period::week, "dollars"},
  };
  for (const Case& c : cases) {
    Measure m = doing(4, c.unit, c.kind);
    m.period = c.period;
    EXPECT_EQ(targetUnitText(m), c.text) << c.unit;
  }
}

TEST(TargetMaximum, SevenOnlyForDaysOfAWeek) {
  struct Case {
    MeasureKind kind;
    const char* unit;
    Period period;
    double maximum;
  };
  // The day-like units match after trimming and lower-casing. The last three rows show that a
  // daily period, another unit or another kind each lose the cap.
  const Case cases[] = {
      {MeasureKind::howOften, "days", Period::week, 7},
      {MeasureKind::howOften, " Nights ", Period::week, 7},
      {MeasureKind::howOften, "EVENINGS", Period::week, 7},
      {MeasureKind::howOften, "mornings", Period::week, 7},
      {MeasureKind::howOften, "days", Period::day, 1'000'000},
      {MeasureKind::howOften, "times", Period::week, 1'000'000},
      {MeasureKind::howMuch, "days", Period::week, 1'000'000},
  };
  for (const Case& c : cases) {
    Measure m = doing(4, c.unit, c.kind);
    m.period = c.period;
    EXPECT_EQ(targetMaximum(m), c.maximum) << c.unit;
    // The editor carries the same maximum for every number-mode case.
    EXPECT_EQ(targetEditor(m, "Walk", kEnd).maximum, c.maximum) << c.unit;
  }
}

TEST(TargetEditor, OffersWhatTheKindAllows) {
  Measure feeling = doing(70, "", MeasureKind::howItFeels);
  const TargetEditor face = targetEditor(feeling, "Sleep well", kEnd);
  EXPECT_EQ(face.mode, TargetMode::feeling);
  // 70 / 20 = 3.5, which rounds half away from zero to 4.
  EXPECT_EQ(face.face, 4);  // round(3.5)
  EXPECT_EQ(face.label, "My target for Sleep well");
  // Targets of 0 and 140 check both ends of the 1 to 5 clamp.
  feeling.target = 0;
  EXPECT_EQ(targetEditor(feeling, "Sleep well", kEnd).face, 1);
  feeling.target = 140;
  EXPECT_EQ(targetEditor(feeling, "Sleep well", kEnd).face, 5);

  const TargetEditor done = targetEditor(doing(1, "", MeasureKind::doneOrNot), "Book a checkup", kEnd);
  EXPECT_EQ(done.mode, TargetMode::doneOrNot);
  EXPECT_TRUE(done.text.ends_with(". This goal is either done or not, so there is no number to set."));

  const TargetEditor number = targetEditor(doing(250, "steps", MeasureKind::howMuch), "Walk", kEnd);
  EXPECT_EQ(number.mode, TargetMode::number);
  // 250 falls in the 200 to 999 band, so the stepper moves by 25.
  EXPECT_EQ(number.step, 25);
  EXPECT_EQ(number.unit, "steps per week");
  EXPECT_TRUE(number.hint.starts_with("Days I walked: "));
}

TEST(ChangeTarget, SavesOnlyACompleteTarget) {
  const TargetChange saved = changeTarget(doing(4), 5, kEnd);
  EXPECT_TRUE(saved.saves);
  EXPECT_EQ(saved.target, 5);
  EXPECT_FALSE(saved.alert);

  // A refused 0 keeps the old target of 4, and the alert quotes the old phrase.
  const TargetChange zero = changeTarget(doing(4), 0, kEnd);
  EXPECT_FALSE(zero.saves);
  EXPECT_EQ(zero.target, 4);
  EXPECT_EQ(zero.alert, "My target needs to be more than 0. Your plan keeps \"4 days per week\" until you choose "
                        "another number.");

  // A moved number whose target equals its start is refused with the moveNumber reason.
  Measure weight = doing(80, "kg", MeasureKind::moveNumber);
  weight.start = 90;
  const TargetChange same = changeTarget(weight, 90, kEnd);
  EXPECT_FALSE(same.saves);
  ASSERT_TRUE(same.alert);
  EXPECT_TRUE(same.alert->starts_with("My target has to be different from where I am starting. Your plan keeps \""));
}

TEST(ChangeFeeling, StoresTwentyAFace) {
  const Measure feeling = doing(70, "", MeasureKind::howItFeels);
  // Face 4 stores 80 and face 1 stores 20, whatever the measure's old target of 70.
  EXPECT_EQ(changeFeeling(feeling, 4, kEnd).target, 80);
  EXPECT_EQ(changeFeeling(feeling, 1, kEnd).target, 20);
  EXPECT_TRUE(changeFeeling(feeling, 5, kEnd).saves);
}

}  // namespace
}  // namespace lumaro
