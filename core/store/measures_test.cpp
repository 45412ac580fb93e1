/*
 * Tests check-ins, including their dates, points and unknown-measure handling, and measure removal
 * with its pruning of proposal options, on fixture plans.
 */
#include "store/measures.h"

#include <gtest/gtest.h>

#include "store/store_fixture.h"

namespace lumaro {
namespace {

using namespace fixture;

std::vector<std::string> reasons(const Plan& p) {
  std::vector<std::string> out;
  for (const PointsEntry& e : p.points) out.push_back(e.reason);
  return out;
}

TEST(CheckIn, AddsTheEntryAndOnePoint) {
  Plan p = plan();
  p.goals = {goal("g")};
  p.measures = {measure("m", "g")};
  Session s;
  // The input is given as measure id, value, date and note. With no date, the entry takes the
  // session's today.
  const auto entry = checkIn(p, {"m", 3, std::nullopt, "ran"}, s.context, s.change);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->date, "2025-12-15");
  EXPECT_EQ(entry->at, kNow);
  EXPECT_EQ(entry->note, "ran");
  EXPECT_EQ(p.checkIns.size(), 1u);
  EXPECT_EQ(reasons(p), std::vector<std::string>{"Check-in"});
}

TEST(CheckIn, ForAnUnknownMeasureAddsNothing) {
  Plan p = plan();
  Session s;
  EXPECT_FALSE(checkIn(p, {"nope", 1, std::nullopt, std::nullopt}, s.context, s.change));
  EXPECT_TRUE(p.checkIns.empty());
  EXPECT_TRUE(p.points.empty());
}

TEST(RemoveCheckIn, TakesTheLastCheckInPointsEntry) {
  Plan p = plan();
  p.goals = {goal("g")};
  p.measures = {measure("m", "g")};
  // Two check-in entries are already present among other reasons before the test's own check-ins
  // are added.
  p.points = {{"pt1", "Check-in", 1, 0, {}}, {"pt2", "Me Do done", 2, 0, {}}, {"pt3", "Check-in", 1, 0, {}},
              {"pt4", "Weekly review", 10, 0, {}}};
  Session s;
  const auto first = checkIn(p, {"m", 1, std::nullopt, std::nullopt}, s.context, s.change);
  checkIn(p, {"m", 1, std::nullopt, std::nullopt}, s.context, s.change);
  removeCheckIn(p, first->id, s.change);
  EXPECT_EQ(p.checkIns.size(), 1u);
  // Two check-ins gave two entries; removing one takes the last of them.
  EXPECT_EQ(reasons(p),
            (std::vector<std::string>{"Check-in", "Me Do done", "Check-in", "Weekly review", "Check-in"}));

  removeCheckIn(p, "nope", s.change);
  // An unknown check-in id leaves the points as they were.
  EXPECT_EQ(p.points.size(), 5u);
}

TEST(RemoveMeasure, TakesItsCheckInsAndPrunesTargetOptions) {
  Plan p = plan();
  p.goals = {goal("g")};
  p.measures = {measure("m1", "g"), measure("m2", "g")};
  p.checkIns = {checkIn("c1", "m1"), checkIn("c2", "m2")};
  const std::string target1 = R"({"type":"setTarget","measureId":"m1","target":3})";
  const std::string target2 = R"({"type":"setTarget","measureId":"m2","target":3})";
  p.proposals = {
      proposal("two", {target1, R"({"type":"moveDate","goalId":"g","endDate":"2026-04-01"})"}),
      proposal("only", {target1}),
      proposal("nested", {R"({"type":"batch","changes":[{"type":"batch","changes":[)" + target1 + "]}]}"}),
      proposal("other", {target2}),
      proposal("decided", {target1}, std::nullopt, ProposalState::dismissed),
  };
  Session s;
  removeMeasure(p, "m1", s.change);
  EXPECT_EQ(idsOf(p.measures), std::vector<std::string>{"m2"});
  EXPECT_EQ(idsOf(p.checkIns), std::vector<std::string>{"c2"});
  EXPECT_EQ(idsOf(p.proposals), (std::vector<std::string>{"two", "other", "decided"}));
  ASSERT_EQ(p.proposals[0].options.size(), 1u);
  // The surviving option keeps its own id; the options are not renumbered.
  EXPECT_EQ(p.proposals[0].options[0].id, "two-o2");
}

}  // namespace
}  // namespace lumaro
