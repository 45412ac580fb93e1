// What each option of a proposal would do, in the person's words: its effect
// before approval, the toast after it, whether it still fits the plan, and
// whether it changes the plan at all. The card, the approvals page, the
// weekly review and the goal page all say an option this way.
#pragma once

#include <rapidjson/document.h>

#include <string>
#include <string_view>

#include "plan/records.h"
#include "scoring/score_index.h"

namespace lumaro {

struct OptionWords {
  std::string effect;    // one sentence
  std::string done;      // the toast after approval; empty for none
  bool applies = true;   // false when the store would refuse it now
  bool changesPlan = true;  // false for `open` and `none`
};

OptionWords optionWords(const Plan& plan, const ScoreIndex& index, const DateKey& today,
                        const rapidjson::Value& change);
OptionWords optionWords(const Plan& plan, const ScoreIndex& index, const DateKey& today, const std::string& change);

// The name of the page a route text leads to: "Home", "the weekly review",
// a scorecard's or a goal's name; "a screen" for a route that cannot be read.
std::string pageNameOf(const Plan& plan, std::string_view route);

// The kind's short label ("Course correction") and its icon's name.
std::string_view proposalKindLabel(ProposalKind kind);
std::string_view proposalKindIcon(ProposalKind kind);

// The kinds in the order cards stand: evaluate, course correction, balance,
// vital few, weekly review, check-in nudge, a goal to consider.
int proposalKindOrder(ProposalKind kind);

// The change's `type`, empty when it has none.
std::string_view changeTypeOf(const rapidjson::Value& change);

// "Adds 1 Me Do." and the like: a full stop unless the text already ends a sentence.
std::string withFullStop(std::string text);

}  // namespace lumaro
