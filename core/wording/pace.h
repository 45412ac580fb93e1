// Whether a goal is ahead of or behind its pace, and how long it still runs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "plan/records.h"
#include "scoring/score_index.h"

namespace lumaro {

enum class PaceStatus { ahead, behind, onPace, done, none };

struct Pace {
  PaceStatus status = PaceStatus::none;
  std::optional<int> days;         // ahead or behind; 0 when done; none without a count
  std::optional<double> progress;  // share of the way from start to target, 0 to 1
  int daysLeft = 0;                // to the end date, never below 0
  int totalDays = 1;               // start to end, at least 1
  double elapsed = 0;              // share of the goal's time gone by, 0 to 1
  std::optional<bool> firstWeek;   // only for `none` of a goal without a number to move

  bool operator==(const Pace&) const = default;
};

// A goal with a number to move is paced by how far the number has come against
// how much of its time has gone; a goal that is one thing to do is on pace
// until its end date passes; any other goal is behind after two weeks in a row
// under "Good".
Pace goalPace(const ScoreIndex& index, const Goal& goal, const DateKey& ref);

// "ahead", "behind", "onPace", "done", "none"
std::string_view nameOf(PaceStatus status);

// "3 days behind pace", "On pace", "First week under way", ...
std::string paceText(const Pace& pace);

// "Ended" once the end date has passed, "Ends today", "1 day left", "12 days left".
std::string daysLeftText(int daysLeft, bool ended = false);

}  // namespace lumaro
