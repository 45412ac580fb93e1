#include "views/connections.h"

#include <gtest/gtest.h>

#include "views/view_fixture.h"

namespace lumaro {
namespace {

using namespace views_fixture;

const DateKey kToday = "2026-12-16";

std::vector<std::string> pillIds(const MapLayer& layer) {
  std::vector<std::string> ids;
  for (const MapPill& pill : layer.pills) ids.push_back(pill.goalId);
  return ids;
}

const MapPill& pillOf(const ConnectionsView& view, const std::string& id) {
  for (const MapLayer& layer : view.layers)
    for (const MapPill& pill : layer.pills)
      if (pill.goalId == id) return pill;
  static const MapPill none;
  ADD_FAILURE() << "no pill " << id;
  return none;
}

TEST(Connections, LayersFromTheResultDownToTheFoundation) {
  Plan plan;
  plan.goals = {goal("h2", ScorecardId::healthy, 2), goal("h1", ScorecardId::healthy, 1),
                goal("m", ScorecardId::money), goal("b", ScorecardId::better),
                goal("later", ScorecardId::people, 1, GoalState::later)};
  plan.goals[1].area = "My Body";
  Scored scored(std::move(plan));
  const ConnectionsView view = buildConnections(scored.plan, scored.index, kToday, {});

  ASSERT_EQ(view.layers.size(), 4u);
  const std::pair<ScorecardId, const char*> kOrder[] = {{ScorecardId::money, "The result"},
                                                         {ScorecardId::people, "What others get from you"},
                                                         {ScorecardId::healthy, "How you run"},
                                                         {ScorecardId::better, "The foundation"}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(view.layers[i].id, kOrder[i].first) << i;
    EXPECT_EQ(view.layers[i].word, kOrder[i].second) << i;
  }
  EXPECT_EQ(pillIds(view.layers[2]), (std::vector<std::string>{"h1", "h2"}));
  EXPECT_TRUE(view.layers[1].pills.empty());  // its only goal is Later
  EXPECT_EQ(view.layers[1].emptyText, "No goal in " + view.layers[1].name + " yet");
  EXPECT_EQ(pillOf(view, "h1").place, view.layers[2].name + ", My Body. ");
  EXPECT_EQ(pillOf(view, "h2").place, view.layers[2].name + ". ");
  EXPECT_EQ(pillOf(view, "h1").scoreText, "No score yet");
  EXPECT_FALSE(view.missionSet);
  EXPECT_EQ(view.mission, "Write your mission in Getting Started and it sits here, on top of everything.");
}

// Arrows run only between goals on the board; a link to a Later goal, to
// itself, twice, or to a goal that is gone draws nothing and stays in the plan.
TEST(Connections, ArrowsBetweenActiveGoalsOnly) {
  Plan plan;
  plan.profile.mission = "  Live well ";
  plan.goals = {goal("a", ScorecardId::better), goal("b", ScorecardId::healthy), goal("c", ScorecardId::money),
                goal("later", ScorecardId::people, 1, GoalState::later)};
  plan.goals[0].helps = std::vector<std::string>{"c", "later", "a", "gone", "b", "c"};
  plan.goals[1].helps = std::vector<std::string>{"c"};
  plan.goals[3].helps = std::vector<std::string>{"c"};
  Scored scored(std::move(plan));
  const ConnectionsView view = buildConnections(scored.plan, scored.index, kToday, {});

  std::vector<std::pair<std::string, std::string>> arrows;
  for (const MapArrow& arrow : view.arrows) arrows.emplace_back(arrow.from, arrow.to);
  // Board order of the sources: healthy (b) above better (a).
  EXPECT_EQ(arrows, (std::vector<std::pair<std::string, std::string>>{{"b", "c"}, {"a", "c"}, {"a", "b"}}));
  EXPECT_EQ(pillOf(view, "a").helps, (std::vector<std::string>{"c", "b"}));
  EXPECT_EQ(pillOf(view, "c").helpedBy, (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(view.summary,
            (std::vector<std::string>{"Goal b helps Goal c.", "Goal a helps Goal c and Goal b."}));
  EXPECT_EQ(scored.plan.goals[0].helps->size(), 6u);
  EXPECT_TRUE(view.missionSet);
  EXPECT_EQ(view.mission, "Live well");
}

TEST(Connections, ArrowPath) {
  const Box low{100, 300, 120, 40};   // the source in a lower layer
  const struct {
    const char* name;
    Box source, target;
    Point start, c1, c2, end;
  } kCases[] = {
      // Up to a higher layer: top edge to bottom edge, E = half the gap (80).
      {"up", low, {300, 100, 80, 40}, {160, 300}, {160, 220}, {340, 220}, {340, 140}},
      // A short gap up: E is at least 24.
      {"up, close", low, {0, 250, 80, 40}, {160, 300}, {160, 276}, {40, 314}, {40, 290}},
      {"down", {300, 100, 80, 40}, low, {340, 140}, {340, 220}, {160, 220}, {160, 300}},
      // Same layer, target to the right: D = a third of the distance (60).
      {"sideways right", low, {400, 300, 100, 40}, {220, 320}, {280, 320}, {340, 320}, {400, 320}},
      {"sideways left", {400, 300, 100, 40}, low, {400, 320}, {340, 320}, {280, 320}, {220, 320}},
      {"sideways, touching", low, {220, 310, 50, 20}, {220, 320}, {244, 320}, {196, 320}, {220, 320}},
  };
  for (const auto& c : kCases) {
    const ArrowPath p = arrowPath(c.source, c.target);
    for (const auto& [got, want, what] : {std::tuple{p.start, c.start, "start"}, std::tuple{p.c1, c.c1, "c1"},
                                          std::tuple{p.c2, c.c2, "c2"}, std::tuple{p.end, c.end, "end"}}) {
      EXPECT_DOUBLE_EQ(got.x, want.x) << c.name << " " << what;
      EXPECT_DOUBLE_EQ(got.y, want.y) << c.name << " " << what;
    }
    // The head's tip is the end, its base behind it.
    EXPECT_DOUBLE_EQ(p.head[0].x, p.end.x) << c.name;
    EXPECT_DOUBLE_EQ(p.head[0].y, p.end.y) << c.name;
  }
  // An upward arrow's head points up: its base lies below the tip.
  const ArrowPath up = arrowPath(low, {300, 100, 80, 40});
  EXPECT_GT(up.head[1].y, up.end.y);
  EXPECT_GT(up.head[2].y, up.end.y);
}

}  // namespace
}  // namespace lumaro
