// A Getting Started flow's step: where it starts, its words, and what the
// picks held in the page come to.
#include <algorithm>

#include "content/question_sets.h"
#include "content/scorecards.h"
#include "plan/js_text.h"
#include "plan/json_number.h"
#include "plan/names.h"
#include "views/getting_started.h"

namespace lumaro {
namespace {

// The first run walks all five of these steps, and a setup flow uses only knowme, borrow and rank.
// Their names are matched as strings by indexOf, fillWords, statusOf and buildStartFlow, so
// changing one here breaks those comparisons.
const StartFlowStep kReflection{"reflection", "For My Eyes Only"};
const StartFlowStep kKnowMe{"knowme", "Get to know me"};
const StartFlowStep kProfile{"profile", "My profile"};
const StartFlowStep kBorrow{"borrow", "Borrow goals"};
const StartFlowStep kRank{"rank", "Choose and rank"};

// Counts the scorecard's statements that have at least one answer in plan.assessment, matched by
// id. Answers to other ids are ignored, and a statement answered twice still counts once.
int statementsAnswered(const Plan& plan, ScorecardId scorecard) {
  int answered = 0;
  for (const AssessmentStatement& statement : assessmentStatementsOf(scorecard))
    if (std::any_of(plan.assessment.begin(), plan.assessment.end(),
                    [&](const auto& answer) { return answer.first == statement.id; }))
      ++answered;
  return answered;
}

// Returns the position of the first step with that name, or 0 when no step has it.
int indexOf(const std::vector<StartFlowStep>& steps, const std::string& name) {
  for (std::size_t i = 0; i < steps.size(); ++i)
    if (steps[i].name == name) return static_cast<int>(i);
  return 0;
}

// A flow left and opened again resumes at its memory's step; a first run
// whose person already gave a name (a reload, a restart) skips to the
// statements, or past them once any is answered.
int startingStep(const Plan& plan, const StartFlowArgs& args, const std::vector<StartFlowStep>& steps) {
  // clamp needs its low bound at or below its high bound. buildStartFlow always passes three or
  // five steps, so last is at least 2.
  const int last = static_cast<int>(steps.size()) - 1;
  // A remembered index outside this flow is pulled into range: 4 in the three-step setup flow
  // becomes 2, "rank", and a negative value becomes 0.
  if (args.remembered) return std::clamp(*args.remembered, 0, last);
  // A name of only spaces trims to empty, so that first run starts at reflection. A setup flow
  // without memory always starts at 0, its knowme step.
  if (args.first && !trimText(plan.profile.name).empty())
    return indexOf(steps, statementsAnswered(plan, args.flow.scorecard) == 0 ? "knowme" : "borrow");
  return 0;
}

// Any step name that matches none of the first four, "rank" included, gets the rank words. For
// that reason view.rankSub must be filled before this runs.
void fillWords(StartFlowView& view, const StartFlowArgs& args) {
  const std::string& name = view.scorecardName;
  if (view.step == "reflection") {
    view.heading = "For My Eyes Only";
    view.sub = "A quiet look at where you are today, before any goals. Answer what helps and leave the rest.";
  } else if (view.step == "knowme") {
    view.heading = "Get to know me";
    // The clause about style questions is added only on a first run.
    view.sub = "Ten quick statements about " + name +
               (args.first ? ", then three about your style." : ".") +
               " Go with your first feeling. There are no wrong answers.";
  } else if (view.step == "profile") {
    view.heading = "My profile";
    view.sub = "Here is what you have told Lumaro so far. Change anything that does not sound like you.";
  } else if (view.step == "borrow") {
    view.heading = "Borrow goals from example people";
    view.sub = "Three made-up people, each with six goals for " + name +
               ". Open one at a time and keep what fits. Every word and number can change later.";
  } else {
    view.heading = "Choose and rank";
    view.sub = view.rankSub;
  }
}

// Gives a status only on borrow and rank. On borrow, a keep error with nothing kept returns the
// error text flagged as an error. Otherwise it returns the borrow status, checked once anything is
// kept. Rank always returns its status text, unflagged.
std::optional<StartStatus> statusOf(const StartFlowView& view, const StartFlowArgs& args, const FlowFacts& facts) {
  const bool none = view.ordered.empty();
  if (view.step == "borrow") {
    if (args.keepError && none) return StartStatus{facts.keepError, true, false};
    return StartStatus{facts.borrowStatus, false, !none};
  }
  if (view.step == "rank") return StartStatus{facts.rankStatus, false, false};
  return std::nullopt;
}

}  // namespace

StartFlowView buildStartFlow(const Plan& plan, const StartFlowArgs& args) {
  StartFlowView view;
  // The chosen list fixes last, the memory key's step names and which step names can appear at
  // all.
  view.steps = args.first ? std::vector<StartFlowStep>{kReflection, kKnowMe, kProfile, kBorrow, kRank}
                          : std::vector<StartFlowStep>{kKnowMe, kBorrow, kRank};
  const int last = static_cast<int>(view.steps.size()) - 1;
  // An explicit step beats both memory and answers, and is clamped the same way a remembered one
  // is.
  view.index = args.step ? std::clamp(*args.step, 0, last) : startingStep(plan, args, view.steps);
  view.step = view.steps[static_cast<std::size_t>(view.index)].name;
  view.nameMissing = trimText(plan.profile.name).empty();

  std::string names;
  // For a first run this builds "reflection-knowme-profile-borrow-rank".
  for (const StartFlowStep& step : view.steps) names += (names.empty() ? "" : "-") + step.name;
  // Plan creation time, scorecard name and step list together make the key, so a three-step flow
  // and a five-step flow for the same scorecard get different keys.
  view.memoryKey = numberText(plan.profile.createdAt) + ":" + std::string(nameOf(args.flow.scorecard)) + ":" + names;

  const Scorecard scorecard = scorecardOf(plan, args.flow.scorecard);
  view.scorecardName = scorecard.name;
  view.hue = scorecard.hue;
  // The chip shows on every step except reflection and profile.
  view.chip = view.step != "reflection" && view.step != "profile";
  // The borrow and rank steps' own rules: what counts as kept, its order,
  // the free slots, their words and whom to open first.
  const FlowFacts facts = buildFlowFacts(plan, args.flow);
  view.freeSlots = facts.freeSlots;
  view.activeAlready = facts.activeGoals;
  // ordered keeps only the keys of facts.kept, in the order buildFlowFacts gave them.
  for (const GoalPick& pick : facts.kept) view.ordered.push_back(pick.key);
  view.rankSub = facts.rankSubLine;
  view.firstPerson = facts.firstPerson;
  const int kept = static_cast<int>(view.ordered.size());
  // Kept goals fill the free slots first and the rest go to Later: 3 kept with 2 free slots gives
  // active 2 and later 1.
  view.active = std::min(kept, view.freeSlots);
  view.later = kept - view.active;

  // This runs after rankSub and scorecardName are set, because fillWords reads both.
  fillWords(view, args);
  // Inside the flow the label is "Back". On step 0 it leads to Home on a first run and to Getting
  // Started for a setup flow.
  view.back = view.index > 0 ? "Back" : args.first ? "Back to Home" : "Back to Getting Started";
  view.status = statusOf(view, args, facts);
  // Skip is offered only on knowme, and only while fewer statements are answered than the
  // scorecard has.
  if (view.step == "knowme" &&
      statementsAnswered(plan, args.flow.scorecard) < static_cast<int>(assessmentStatementsOf(args.flow.scorecard).size()))
    view.skip = "Skip for now";
  view.finishes = view.index == last;
  // The last step's button says "Start my plan" on a first run and names the scorecard in a setup
  // flow. Every earlier step says "Continue".
  view.next = !view.finishes ? std::string("Continue")
              : args.first   ? std::string("Start my plan")
                             : "Finish setting up " + scorecard.name;
  // The empty-state words are set on every step, whether or not anything is kept.
  view.emptyTitle = "No goals kept yet";
  view.emptyLine = "Go back one step and keep at least one goal. Then you can put them in order here.";
  view.emptyButton = "Borrow goals";
  return view;
}

}  // namespace lumaro
