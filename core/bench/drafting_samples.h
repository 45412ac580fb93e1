// Sentences and a goal card to time the goal drafting with, the same natively
// and as WebAssembly.
#pragma once

#include <span>
#include <string_view>

#include "drafting/smart_report.h"
#include "plan/records.h"

namespace lumaro {

inline const DateKey kDraftingToday = "2026-03-10";

// Short everyday sentences, and last one of the full 240 characters.
std::span<const std::string_view> draftingSentences();

// A card with a name, want, why, three measures and an end.
SmartCard draftingCard();

}  // namespace lumaro
