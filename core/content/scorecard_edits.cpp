/*
 * Works out single edits to a scorecard's areas without touching the scorecard. Each call copies
 * the areas into an AreaEdit and reports changed, nothing, or refused with its sentence, using the
 * limits from scorecards.h.
 */
#include "content/scorecard_edits.h"

#include <algorithm>

#include "plan/js_lower_case.h"
#include "plan/js_text.h"
#include "store/store_text.h"

namespace lumaro {
namespace {

AreaEdit refused(std::string sentence) { return {AreaEdit::Outcome::refused, {}, std::move(sentence)}; }

}  // namespace

const std::vector<HueChoice>& hueChoices() {
  static const std::vector<HueChoice> kChoices = {
      {"sea", "Sea"},     {"berry", "Berry"},   {"cobalt", "Cobalt"}, {"iris", "Iris"},
      {"slate", "Slate"}, {"indigo", "Indigo"}, {"orchid", "Orchid"}, {"plum", "Plum"},
  };
  return kChoices;
}

AreaEdit addArea(const Scorecard& scorecard, std::string_view typed) {
  const std::string area = cutToLength(trimText(typed), kScorecardAreaLength);
  if (area.empty()) return {};
  const std::string lowered = jsLowerCase(area);
  // Both sides go through jsLowerCase after cutting. So Spend and spend clash, and so do two long
  // texts that agree in their first twenty characters.
  for (const std::string& held : scorecard.areas)
    if (jsLowerCase(held) == lowered) return refused(area + " is already an area of " + scorecard.name);
  // The duplicate check runs first, so a repeat on a full scorecard gets the duplicate sentence,
  // not the limit.
  if (scorecard.areas.size() >= kScorecardAreas) return refused("A scorecard keeps at most 5 areas");
  AreaEdit edit{AreaEdit::Outcome::changed, scorecard.areas, {}};
  edit.areas.push_back(area);
  return edit;
}

AreaEdit removeArea(const Scorecard& scorecard, std::string_view area) {
  const auto at = std::find(scorecard.areas.begin(), scorecard.areas.end(), area);
  if (at == scorecard.areas.end()) return {};
  if (scorecard.areas.size() == 1) return refused("A scorecard keeps at least one area");
  AreaEdit edit{AreaEdit::Outcome::changed, scorecard.areas, {}};
  edit.areas.erase(edit.areas.begin() + (at - scorecard.areas.begin()));
  return edit;
}

}  // namespace lumaro
