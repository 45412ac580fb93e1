// The ranking of the kept goals: which become active and at what rank, which
// wait in Later, each row's words and target editor, the notice and note
// around the list, and the spoken announcements of a move.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "getting_started/goal_pick.h"
#include "getting_started/target_editor.h"
#include "views/ranking_announcements.h"

namespace lumaro {

struct RankArgs {
  std::string scorecardName;
  std::vector<GoalPick> picks;  // the kept picks in order
  int freeSlots = 0;
  int activeGoals = 0;  // the scorecard's active goals already
};

struct RankRow {
  std::string key;
  std::string name;
  std::string measure;  // "{label}: {phrase}"; empty without a way to know
  bool active = false;
  std::optional<int> rank;  // active rows: after the scorecard's own
  std::string rankLabel;    // "Rank 5" or "Later"
  std::string dragLabel;
  std::string upLabel;
  std::string downLabel;
  std::string why;
  std::optional<std::string> noWhy;  // active rows with a blank why
  std::optional<TargetEditor> target;  // active rows with a way to know
};

struct RankNotice {
  std::string strong;  // "{scorecard} already has {e} active goals."
  std::string rest;
};

struct RankView {
  std::optional<RankNotice> notice;
  std::string help = "Drag a goal by its handle, or use the arrows, to change the order.";
  std::string listLabel = "My goals in rank order";
  std::vector<RankRow> rows;
  std::optional<int> laterFrom;  // the index of the first Later row
  std::string laterTitle = "Later";
  std::string laterText = "Goals below this line wait until you make room.";
  std::string note;
  std::string toggle = "My why and my target";
  std::string whyPlaceholder = "Why do I want this?";
  std::string whyHint = "Your why comes back to you when this goal gets hard.";
  std::string status;  // "{a} active, {l} in Later"
  RankingAnnouncements announce;
};

RankView buildRankList(const DateKey& today, const RankArgs& args);

// "{a} active, {l} in Later", or "{a} active" when nothing waits.
std::string rankStatus(int kept, int freeSlots);

// The rank step's line under its heading, by the free slots.
std::string rankSubLine(int freeSlots);

// The day a draft of that many weeks ends when it starts today.
DateKey draftEndDate(const GoalDraft& draft, const DateKey& today);

}  // namespace lumaro
