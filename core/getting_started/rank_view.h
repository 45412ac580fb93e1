// The ranking of the kept goals: which become active and at what rank, which
// wait in Later, each row's words and target editor, the notice and note
// around the list, and the spoken announcements of a move.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "getting_started/goal_pick.h"
#include "getting_started/target_editor.h"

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

struct RankAnnouncements {  // templates with {goal}, {n} and {m}
  std::string instructions =
      "To pick up a goal, press space or enter. Use the up and down arrow keys to move it, then press space or "
      "enter again to drop it. Press escape to cancel.";
  std::string pickUp = "Picked up {goal}. It is number {n} of {m}.";
  std::string over = "{goal} is now number {n} of {m}.";
  std::string drop = "{goal} was dropped at number {n} of {m}.";
  std::string putBack = "{goal} was dropped.";
  std::string cancel = "Moving was cancelled. {goal} is back where it was.";
  std::string unknownGoal = "Goal";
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
  RankAnnouncements announce;
};

RankView buildRankList(const DateKey& today, const RankArgs& args);

// "{a} active, {l} in Later", or "{a} active" when nothing waits.
std::string rankStatus(int kept, int freeSlots);

// The rank step's line under its heading, by the free slots.
std::string rankSubLine(int freeSlots);

// The day a draft of that many weeks ends when it starts today.
DateKey draftEndDate(const GoalDraft& draft, const DateKey& today);

}  // namespace lumaro
