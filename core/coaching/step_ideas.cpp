/*
 * Finds step ideas for a goal and hands out one per call that nothing else in the run has used.
 * stepIdeas lists the tag ideas and then the three general ones; meActionIdea leaves out any idea
 * the goal's actions already say, while meDoIdea puts the goal's open actions first. Both pass
 * through takeFirst, which compares normalised text and records each pick in run.taken, so later
 * calls in the same run, for any goal, skip it.
 */
#include "coaching/step_ideas.h"

#include <algorithm>
#include <unordered_set>

#include "coaching/offered_changes.h"
#include "coaching/step_tags.h"
#include "content/topics.h"
#include "plan/js_text.h"
#include "scoring/calendar.h"

namespace lumaro {
namespace {

constexpr const char* kGeneralIdeas[] = {"Pick the smallest next step and do it today",
                                         "Put 15 minutes for this goal on my calendar",
                                         "Tell one person what I am working toward"};

// Sorting by order, with createdAt breaking ties, gives open actions in the goal's own order.
std::vector<const MeAction*> actionsOf(const Plan& plan, const Goal& goal) {
  std::vector<const MeAction*> actions;
  for (const MeAction& action : plan.actions)
    if (action.goalId == goal.id) actions.push_back(&action);
  std::stable_sort(actions.begin(), actions.end(), [](const MeAction* a, const MeAction* b) {
    if (a->order != b->order) return a->order < b->order;
    return a->createdAt < b->createdAt;
  });
  return actions;
}

std::unordered_set<std::string> actionTexts(const std::vector<const MeAction*>& actions) {
  std::unordered_set<std::string> texts;
  // Texts are normalised so that "Call Mom." and "call mom" count as the same step.
  for (const MeAction* action : actions) texts.insert(normaliseStep(action->text));
  return texts;
}

// Takes the first text that is not taken and not left out.
std::optional<std::string> takeFirst(EngineRun& run, const std::vector<std::string>& texts,
                                     const std::unordered_set<std::string>& leftOut) {
  for (const std::string& text : texts) {
    std::string normal = normaliseStep(text);
    if (leftOut.count(normal) || run.taken.count(normal)) continue;
    // The original wording is returned; only its normalised form is recorded as taken.
    run.taken.insert(std::move(normal));
    return text;
  }
  return std::nullopt;
}

}  // namespace

std::vector<std::string> stepIdeas(const Goal& goal, const ScoreIndex& index) {
  std::vector<std::string> ideas;
  for (const std::string& tag : goalTags(goal, index))
    for (std::string_view idea : tagIdeas(tag)) ideas.emplace_back(idea);
  for (const char* idea : kGeneralIdeas) ideas.emplace_back(idea);
  return ideas;
}

std::optional<std::string> meActionIdea(EngineRun& run, const Goal& goal) {
  return takeFirst(run, stepIdeas(goal, run.index), actionTexts(actionsOf(run.plan, goal)));
}

std::optional<std::string> meDoIdea(EngineRun& run, const Goal& goal) {
  const std::vector<const MeAction*> actions = actionsOf(run.plan, goal);
  std::vector<std::string> texts;
  // Only actions open today go first; done ones are dropped here, yet their texts still keep
  // matching ideas out below, since ownTexts holds every action of the goal.
  for (const MeAction* action : actions)
    if (actionOpenNow(*action, run.ref)) texts.push_back(action->text);
  const std::unordered_set<std::string> ownTexts = actionTexts(actions);
  for (std::string& idea : stepIdeas(goal, run.index))
    if (!ownTexts.count(normaliseStep(idea))) texts.push_back(std::move(idea));
  // Nothing more is left out here: ownTexts has already filtered the ideas, and the open actions
  // must stay eligible.
  return takeFirst(run, texts, {});
}

std::string meDoChange(const Goal& goal, const std::string& item, const std::vector<ScorecardId>& scorecards) {
  std::optional<std::string> motivation;
  // A why that is blank after trimming gives no motivation rather than an empty one.
  if (std::string_view why = trimText(goal.why); !why.empty()) motivation = std::string(why);
  return addMeDoChange(item, scorecards, goal.id, 8, motivation);
}

bool actionOpenNow(const MeAction& action, const DateKey& ref) {
  if (action.kind == ActionKind::task) return !action.done;
  const std::vector<DateKey>& done = action.doneDates;
  if (action.repeat == Repeat::weekly) {
    const WeekKey monday = weekOf(ref);
    // A weekly habit is closed when any done date falls from the start of ref's week up to ref
    // itself; a date from the week before leaves it open.
    return std::none_of(done.begin(), done.end(), [&](const DateKey& day) { return day >= monday && day <= ref; });
  }
  // Any other repeat, daily included, is open unless ref itself is among its done dates.
  return std::find(done.begin(), done.end(), ref) == done.end();
}

}  // namespace lumaro
