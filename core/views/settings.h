// Settings: the points earned and the plan's own versions of the four
// scorecards as the editor shows them. The other sections read the plan's
// settings and the vocabulary directly.
#pragma once

#include <string>
#include <vector>

#include "plan/records.h"
#include "scoring/score_index.h"

namespace lumaro {

struct SettingsArgs {
  bool compact = false;  // the phone's form lists fewer points
};

struct SettingsPointsLine {
  std::string id;
  std::string reason;
  std::string day;     // "Today", "Yesterday" or a short date
  std::string amount;  // "+2", "0", "-1"
};

struct SettingsPoints {
  std::string total;     // "1,204"
  std::string totalWord; // "point so far" for exactly 1, else "points so far"
  std::string empty;     // said instead of the list when there are no entries
  std::string latestLabel;  // "Latest" for one line, "Latest {n}" for more
  std::vector<SettingsPointsLine> latest;  // newest first
};

struct SettingsScorecard {
  std::string id;
  std::string name;
  std::string question;
  std::vector<std::string> areas;
  std::string hue;
  bool custom = false;
  std::string builtInName;
  std::string builtInQuestion;
  std::vector<std::string> builtInAreas;
  std::string builtInHue;
  std::string nameHint;  // "Built in: ... Classic scorecards call this side the ... perspective."
  std::string backLabel; // "Back to Healthy Me"
};

struct SettingsHue {
  std::string hue;
  std::string word;
};

struct SettingsView {
  SettingsPoints points;
  std::vector<SettingsScorecard> scorecards;  // in the fixed order
  std::vector<SettingsHue> hues;
};

SettingsView buildSettings(const Plan& plan, const ScoreIndex& index, const DateKey& today, const SettingsArgs& args);

}  // namespace lumaro
