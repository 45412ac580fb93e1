// The four built-in scorecards, and a plan's own version of each.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plan/records.h"

namespace lumaro {

struct Scorecard {
  ScorecardId id = ScorecardId::healthy;
  std::string name;
  std::string businessName;
  std::string question;
  std::vector<std::string> areas;
  std::string blurb;
  std::string hue;
  bool custom = false;  // the plan has changed it
};

// The built-in scorecard, as shipped.
const Scorecard& builtInScorecard(ScorecardId id);

// The limits of a plan's own version of a scorecard.
inline constexpr std::size_t kScorecardNameLength = 24;
inline constexpr std::size_t kScorecardQuestionLength = 80;
inline constexpr std::size_t kScorecardAreaLength = 20;
inline constexpr std::size_t kScorecardAreas = 5;

// A plan's version of a scorecard as given, before it is cleaned. A field
// given as something other than text arrives as empty text (an area list
// that is not a list as no areas), which cleans to the built-in value.
struct ScorecardInput {
  std::optional<std::string> name;
  std::optional<std::string> question;
  std::optional<std::vector<std::string>> areas;  // the built-in areas when absent
  std::optional<std::string> hue;
};

// The cleaned version: texts trimmed and cut to their limits, blank or
// repeated areas dropped and at most five kept, and the built-in value for
// anything left empty or unknown.
ScorecardOverride normaliseScorecardOverride(ScorecardId id, const ScorecardInput& input);

// True when the version says nothing the built-in scorecard does not.
bool sameAsBuiltIn(ScorecardId id, const ScorecardOverride& setup);

// True for one of the eight colour families.
bool isHue(std::string_view hue);

// The scorecard as this plan shows it: the built-in one with the plan's
// override laid over it. The id and the business name never change.
Scorecard scorecardOf(const Plan& plan, ScorecardId id);

}  // namespace lumaro
