// What the goal page's forms say about what was typed: the goal settings, the
// new end date and a Me Action. Each gives the sentence to show under a field
// when it cannot be saved, or the hint when it can.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "plan/records.h"

namespace lumaro {

struct GoalSettingsCheck {
  std::optional<std::string> name;     // the problem with the name
  std::optional<std::string> endDate;  // the problem with the end date
  std::optional<std::string> endHint;  // "8 weeks in all. 40 days left."
};

// The name must not be blank; the end date must be a day after the start.
GoalSettingsCheck checkGoalSettings(const Goal& goal, std::string_view name, std::string_view endDate,
                                    const DateKey& today);

struct MoveDateCheck {
  std::optional<std::string> problem;
  std::optional<std::string> hint;   // "Ends Apr 2. 107 days left. Check-ins and scores stay as they are."
  std::optional<std::string> moved;  // the toast once moved: "Date moved to Apr 2"
};

MoveDateCheck checkMoveDate(const Goal& goal, std::string_view endDate, const DateKey& today);

struct ActionCheck {
  std::optional<std::string> text;  // the problem with the step
  std::optional<std::string> link;  // the problem with the link
  std::optional<std::string> href;  // the link to keep, written out in full
};

ActionCheck checkAction(std::string_view text, std::string_view link);

// "8 weeks", "1 month" or "10 days": a goal's length in days, as its settings say it.
std::string goalLength(int days);

}  // namespace lumaro
