// The check-in dialog's two views: which measures it shows (built once, when
// it opens, so a measure stays after it is checked in), and how each of them
// reads for the chosen day (built again after every save).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "plan/records.h"
#include "scoring/score_index.h"

namespace lumaro {

struct CheckInListArgs {
  std::optional<std::string> measureId;  // one measure, or every due one
  bool anyway = false;                   // every measure when none is due
};

// `mode` "single" or "all"; `state` "ready", "anyway", "gone", "noGoals" or "nothingDue".
struct CheckInList {
  std::string mode;
  std::string state;
  std::vector<std::string> measureIds;
};

CheckInList buildCheckInList(const Plan& plan, const ScoreIndex& index, const DateKey& today,
                             const CheckInListArgs& args);

struct CheckInRowsArgs {
  std::vector<std::string> measureIds;
  std::optional<DateKey> day;  // today when absent
};

struct QuickAmount {
  double value = 0;
  std::string text;    // "+5", "+$20"
  std::string spoken;  // "Add $20"
};

struct CheckInRow {
  std::string measureId;
  MeasureKind kind = MeasureKind::howOften;
  std::string label;
  std::string unit;  // printed beside a field: "dollars" for money
  bool money = false;
  std::string status;  // the week so far, with the days left for a thing not yet done
  std::optional<double> latest;          // the latest reading of a number on the move
  std::optional<std::string> phrase;     // "From 90 to 80 kg. Last reading on Dec 1."
  std::optional<std::string> dayTotal;   // "Today: 3,500 steps"
  std::optional<std::string> startsLater;  // while the day is before the goal's start
  bool done = false;      // a one-time thing already done
  bool negative = false;  // only a reading may fall below zero
  std::vector<QuickAmount> quick;
};

struct CheckInGroup {
  std::string goalId;
  std::string goalName;
  std::string scorecardName;
  std::vector<CheckInRow> rows;
};

struct CheckInFace {
  int level = 0;
  std::string word;
  double value = 0;
};

struct CheckInRows {
  DateKey today;
  std::string heading;  // "Tuesday, Dec 15"
  DateKey earliest;     // the earliest day a check-in may be dated
  struct {
    DateKey key;  // the chosen day, moved into range
    std::string phrase;
    std::optional<std::string> savedEarlier;
  } day;
  std::vector<CheckInFace> faces;
  std::vector<CheckInGroup> groups;  // measures no longer in the plan are left out
};

CheckInRows buildCheckInRows(const Plan& plan, const ScoreIndex& index, const DateKey& today,
                             const CheckInRowsArgs& args);

// "today", "yesterday" or "on Jan 5".
std::string dayPhrase(const DateKey& day, const DateKey& today);

}  // namespace lumaro
