/*
 * Builds the connections map. The mission sits on top, then four scorecard layers from the result
 * down to the foundation, each holding one pill per goal with its score face and text. After the
 * layers are filled, each goal's helps links become arrows, pill links and a summary sentence,
 * kept only when both goals are on the board. arrowPath separately turns the boxes of two laid-out
 * pills into a cubic curve with an arrowhead.
 */
#include "views/connections.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "content/scorecards.h"
#include "plan/js_text.h"
#include "scoring/views.h"
#include "scoring/week_scores.h"
#include "wording/score_words.h"

namespace lumaro {
namespace {

// The head's length and half width set the arrowhead's size in the boxes' units; kLeast is the
// smallest control-point offset, so even short gaps bend.
constexpr double kHeadLength = 9;
constexpr double kHeadHalfWidth = 4.5;
constexpr double kLeast = 24;

struct LayerWord {
  ScorecardId id;
  const char* word;
};

// Top to bottom: the result, what others get, how you run, the foundation.
constexpr LayerWord kLayers[] = {
    {ScorecardId::money, "The result"},
    {ScorecardId::people, "What others get from you"},
    {ScorecardId::healthy, "How you run"},
    {ScorecardId::better, "The foundation"},
};

// Joins names as "A", "A and B" or "A, B and C": the last name gets " and ", the others ", ".
std::string joined(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
    text += names[i];
  }
  return text;
}

}  // namespace

ConnectionsView buildConnections(const Plan& plan, const ScoreIndex& index, const DateKey& ref,
                                 const ConnectionsArgs&) {
  ConnectionsView view;
  // A mission of only blanks counts as unset and shows the prompt instead.
  const std::string_view mission = trimText(plan.profile.mission);
  view.missionSet = !mission.empty();
  view.mission = view.missionSet ? std::string(mission)
                                 : "Write your mission in Getting Started and it sits here, on top of everything.";

  // Board order: layer by layer, each in rank order.
  std::vector<const Goal*> board;
  // `board` collects goals layer by layer, in the order scorecardGoals returns them; that order
  // later sorts each pill's helpedBy.
  for (const LayerWord& layer : kLayers) {
    const Scorecard card = scorecardOf(plan, layer.id);
    MapLayer out{layer.id, card.name, layer.word, card.hue, "Add a goal to " + card.name,
                 "No goal in " + card.name + " yet", {}};
    for (const Goal* goal : scorecardGoals(plan.goals, layer.id)) {
      board.push_back(goal);
      // The score may be absent, and faceFor and scoreText both take the optional as it is.
      const std::optional<double> score = goalView(index, *goal, ref).score;
      MapPill pill;
      pill.goalId = goal->id;
      pill.name = goal->name;
      pill.face = faceFor(score);
      pill.scoreText = scoreText(score);
      if (goal->supports) {
        pill.supportsGroup = goal->supports->weName;
        pill.supportsGoal = goal->supports->goalName;
        pill.supports = goal->supports->weName + ": " + goal->supports->goalName;
      }
      pill.hue = card.hue;
      pill.area = std::string(trimText(goal->area));
      // With an area this reads, e.g., "Healthy Me, My Body. ", and without one "Healthy Me. ",
      // always with a trailing space.
      pill.place = card.name + (pill.area.empty() ? std::string() : ", " + pill.area) + ". ";
      out.pills.push_back(std::move(pill));
    }
    view.layers.push_back(std::move(out));
  }
  view.hasActiveGoal = !board.empty();

  // Only links between two goals on the board draw; a link to a goal set to
  // Later stays in the plan and comes back with it.
  std::unordered_map<std::string, MapPill*> pills;
  // Pointers into the pills are taken only after every layer is pushed, so later code must add no
  // layer or pill while these pointers are in use.
  for (MapLayer& layer : view.layers)
    for (MapPill& pill : layer.pills) pills.emplace(pill.goalId, &pill);
  for (const Goal* goal : board) {
    if (!goal->helps) continue;
    std::vector<std::string> names;
    for (const std::string& id : *goal->helps) {
      const auto target = pills.find(id);
      // A goal linking to itself, or to a goal not on the board, is skipped.
      if (id == goal->id || target == pills.end()) continue;
      // pills.at finds the source, because every goal pushed to `board` also got a pill.
      MapPill& source = *pills.at(goal->id);
      // A repeated id in helps draws only once, because source.helps is filled only by this loop.
      if (std::find(source.helps.begin(), source.helps.end(), id) != source.helps.end()) continue;
      source.helps.push_back(id);
      target->second->helpedBy.push_back(goal->id);
      view.arrows.push_back({goal->id, id});
      names.push_back(target->second->name);
    }
    // For example, a goal Walk linked to Sleep and Eat gives "Walk helps Sleep and Eat."
    if (!names.empty()) view.summary.push_back(goal->name + " helps " + joined(names) + ".");
  }
  // helpedBy in board order, whatever order the links were written in.
  std::unordered_map<std::string, std::size_t> order;
  for (std::size_t i = 0; i < board.size(); ++i) order.emplace(board[i]->id, i);
  // order.at always finds its id, because helpedBy only ever receives ids of goals on the board.
  for (auto& [id, pill] : pills)
    std::sort(pill->helpedBy.begin(), pill->helpedBy.end(),
              [&](const std::string& a, const std::string& b) { return order.at(a) < order.at(b); });
  return view;
}

// Picks the route from the boxes' vertical spans: target wholly above, wholly below, or
// overlapping rows, which run side by side.
ArrowPath arrowPath(const Box& s, const Box& t) {
  ArrowPath path;
  const double sBottom = s.top + s.height;
  const double tBottom = t.top + t.height;
  if (tBottom <= s.top) {
    // Up: from the source's top edge to the target's bottom edge.
    const double e = std::max(kLeast, (s.top - tBottom) / 2);
    path.start = {s.left + s.width / 2, s.top};
    path.end = {t.left + t.width / 2, tBottom};
    path.c1 = {path.start.x, path.start.y - e};
    path.c2 = {path.end.x, path.end.y + e};
  } else if (t.top >= sBottom) {
    // Down mirrors the up case, from the source's bottom edge to the target's top edge.
    const double e = std::max(kLeast, (t.top - sBottom) / 2);
    path.start = {s.left + s.width / 2, sBottom};
    path.end = {t.left + t.width / 2, t.top};
    path.c1 = {path.start.x, path.start.y + e};
    path.c2 = {path.end.x, path.end.y - e};
  } else {
    // Side by side: between the facing edges, at their vertical middles.
    const bool leftOf = s.left + s.width / 2 <= t.left + t.width / 2;
    path.start = {leftOf ? s.left + s.width : s.left, s.top + s.height / 2};
    path.end = {leftOf ? t.left : t.left + t.width, t.top + t.height / 2};
    // A third of the horizontal distance, at least kLeast: a distance of 90 gives 30, one of 60
    // gives 24.
    const double d = std::max(kLeast, std::fabs(path.end.x - path.start.x) / 3);
    path.c1 = {path.start.x + (leftOf ? d : -d), path.start.y};
    path.c2 = {path.end.x + (leftOf ? -d : d), path.end.y};
  }
  // The head points along the curve's last stretch.
  double dx = path.end.x - path.c2.x;
  double dy = path.end.y - path.c2.y;
  double length = std::hypot(dx, dy);
  if (length == 0) {
    dx = path.end.x - path.start.x;
    dy = path.end.y - path.start.y;
    length = std::hypot(dx, dy);
  }
  if (length == 0) {
    dx = 0;
    dy = -1;
    length = 1;
  }
  const double ux = dx / length;
  const double uy = dy / length;
  // The base sits kHeadLength back from the tip along the last stretch, and the other two corners
  // lie kHeadHalfWidth either side of it along the perpendicular (-uy, ux), giving a head 9 long
  // and 9 wide.
  const Point base{path.end.x - ux * kHeadLength, path.end.y - uy * kHeadLength};
  path.head[0] = path.end;
  path.head[1] = {base.x - uy * kHeadHalfWidth, base.y + ux * kHeadHalfWidth};
  path.head[2] = {base.x + uy * kHeadHalfWidth, base.y - ux * kHeadHalfWidth};
  return path;
}

}  // namespace lumaro
