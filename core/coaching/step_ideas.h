// Small steps for a goal: ideas from its tags, then three that fit any goal,
// never one already on its way. Each idea picked is taken for the rest of
// the run, so no two proposals of a run suggest the same step.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "coaching/engine_run.h"

namespace lumaro {

// The ideas of the goal's tags, three each in the tags' order, then the
// three general ones.
std::vector<std::string> stepIdeas(const Goal& goal, const ScoreIndex& index);

// The first idea that is neither one of the goal's Me Actions nor taken;
// it becomes taken.
std::optional<std::string> meActionIdea(EngineRun& run, const Goal& goal);

// The goal's Me Actions still open today, in their order, then the ideas
// that are not among its Me Actions: the first not taken; it becomes taken.
std::optional<std::string> meDoIdea(EngineRun& run, const Goal& goal);

// The Me Do a proposal offers for the goal: priority 8, with the goal's why
// as its motivation when it has one.
std::string meDoChange(const Goal& goal, const std::string& item, const std::vector<ScorecardId>& scorecards);

// An action is open today when it is a task not done, a weekly habit not done
// this week so far, or a daily habit not done today.
bool actionOpenNow(const MeAction& action, const DateKey& ref);

}  // namespace lumaro
