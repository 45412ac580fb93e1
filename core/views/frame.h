// What the frame shows around every page: the person at the foot of the
// rail, the number of proposals waiting in Ovrin, and the four scorecards as
// this plan names and colours them.
#pragma once

#include <string>
#include <vector>

#include "content/scorecards.h"
#include "plan/records.h"
#include "scoring/score_index.h"

namespace lumaro {

struct FrameArgs {};

struct FramePerson {
  std::string letter;  // the avatar
  std::string name;    // trimmed, or "My plan"
  double points = 0;
  std::string pointsText;  // "1,251 points"
};

struct FrameScorecard {
  Scorecard card;
  std::string builtInHue;  // the hue it has when the plan leaves it as shipped
};

struct FrameView {
  FramePerson person;
  int waiting = 0;  // proposals waiting in Ovrin
  std::vector<FrameScorecard> scorecards;  // the four, in scorecard order
};

FrameView buildFrame(const Plan& plan, const ScoreIndex& index, const DateKey& today, const FrameArgs& args);

}  // namespace lumaro
