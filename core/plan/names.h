// The words the plan uses for its kinds and states, both ways.
#pragma once

#include <optional>
#include <string_view>

#include "plan/records.h"

namespace lumaro {

std::string_view nameOf(ScorecardId);
std::string_view nameOf(Theme);
std::string_view nameOf(Rhythm);
std::string_view nameOf(GoalState);
std::string_view nameOf(MeasureKind);
std::string_view nameOf(MeasureRole);  // "do" or "get"
std::string_view nameOf(Period);
std::string_view nameOf(ActionKind);
std::string_view nameOf(Repeat);
std::string_view nameOf(KeepsakeKind);
std::string_view nameOf(ProposalKind);
std::string_view nameOf(ProposalState);

// Each gives nothing for a word the plan does not use.
std::optional<ScorecardId> scorecardIdFrom(std::string_view);
std::optional<Theme> themeFrom(std::string_view);
std::optional<Rhythm> rhythmFrom(std::string_view);
std::optional<GoalState> goalStateFrom(std::string_view);
std::optional<MeasureKind> measureKindFrom(std::string_view);
std::optional<MeasureRole> measureRoleFrom(std::string_view);
std::optional<Period> periodFrom(std::string_view);
std::optional<ActionKind> actionKindFrom(std::string_view);
std::optional<Repeat> repeatFrom(std::string_view);
std::optional<KeepsakeKind> keepsakeKindFrom(std::string_view);
std::optional<ProposalKind> proposalKindFrom(std::string_view);
std::optional<ProposalState> proposalStateFrom(std::string_view);

// True for a day of the calendar written YYYY-MM-DD: years 0001 to 9999, and
// a day its month has (2024-02-29 is one, 2026-02-30 and 2026-13-01 are not).
bool isDateKey(std::string_view);

}  // namespace lumaro
