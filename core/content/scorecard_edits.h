// The areas of a scorecard as the person edits them one at a time: what an
// added or removed area leaves, or the sentence that says why it is refused.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/scorecards.h"

namespace lumaro {

struct AreaEdit {
  enum class Outcome { changed, nothing, refused };
  Outcome outcome = Outcome::nothing;
  std::vector<std::string> areas;  // the areas after the edit, when changed
  std::string refusal;             // the toast, when refused
};

// The eight colour families in the order they are offered, with their words.
struct HueChoice {
  std::string_view hue;
  std::string_view word;
};
const std::vector<HueChoice>& hueChoices();

// The text typed, trimmed and cut to an area's length, appended to the
// scorecard's areas. Nothing happens for an empty text; an area that differs
// from one there only in letter case, and a sixth area, are refused.
AreaEdit addArea(const Scorecard& scorecard, std::string_view typed);

// The area taken out; the last area is refused, and an area the scorecard
// does not hold changes nothing.
AreaEdit removeArea(const Scorecard& scorecard, std::string_view area);

}  // namespace lumaro
