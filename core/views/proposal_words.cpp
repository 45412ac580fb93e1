/*
 * Describes what each proposal option would do. optionWords reads the change's type and hands off
 * to one helper per type. Each helper builds the effect sentence, the toast, and an applies flag
 * that mirrors the store's refusals against the current plan. A batch calls optionWords again on
 * each inner change to count how many still apply. The string overload parses the JSON first and
 * replaces the effect of any non-applying option with one fixed sentence, while the label, icon
 * and order functions map each proposal kind to fixed values.
 */
#include "views/proposal_words.h"

#include <array>

#include "content/measure_kinds.h"
#include "content/scorecards.h"
#include "plan/js_lower_case.h"
#include "plan/json_object.h"
#include "plan/names.h"
#include "scoring/calendar.h"
#include "store/list_edits.h"
#include "store/record_read.h"
#include "store/store_text.h"
#include "views/goal_parts.h"
#include "wording/dates.h"
#include "wording/measure_words.h"

namespace lumaro {
namespace {

using rapidjson::Value;

// Reads a string member; a missing or non-string member gives empty text, never a failure.
std::string textField(const Value& change, const char* name) {
  const Value* found = field(change, name);
  return found && found->IsString() ? std::string(textOf(*found)) : std::string();
}

// The store acts only on goals that are still active, so an option about any
// other goal no longer fits.
const Goal* activeGoal(const Plan& plan, const std::string& id) {
  const Goal* goal = findById(plan.goals, id);
  return goal && goal->state == GoalState::active ? goal : nullptr;
}

// Looks up any goal, active or not, so the words still name it when the option no longer applies;
// an unknown id gives empty text.
std::string goalName(const Plan& plan, const std::string& id) {
  const Goal* goal = findById(plan.goals, id);
  return goal ? trimmedOf(goal->name) : std::string();
}

bool openMeDoHolds(const Plan& plan, const std::string& item) {
  // Both sides are trimmed and lower-cased, so " Walk " matches "walk".
  const std::string wanted = jsLowerCase(trimmedText(item));
  // Only Me Dos not yet done block a new one; a finished Me Do with the same item does not.
  for (const MeDo& d : plan.meDos)
    if (!d.done && jsLowerCase(trimmedText(d.item)) == wanted) return true;
  return false;
}

std::string countOf(int n, std::string_view one, std::string_view many) {
  // n == 1 picks the singular: countOf(1, ...) gives "1 Me Do", countOf(3, ...) gives "3 Me Dos".
  return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

OptionWords addActionWords(const Plan& plan, const Value& c) {
  const std::string goalId = textField(c, "goalId");
  const std::string name = goalName(plan, goalId);
  // The sentence is built even for a missing or inactive goal, in which case only applies turns
  // false.
  return {withFullStop("Adds 1 Me Action to " + name + ": " + textField(c, "text")),
          "Added 1 Me Action to " + name, activeGoal(plan, goalId) != nullptr, true};
}

OptionWords moveDateWords(const Plan& plan, const Value& c) {
  const Goal* goal = findById(plan.goals, textField(c, "goalId"));
  const std::string endDate = textField(c, "endDate");
  // A valid date key is shown as a short date; other text is quoted as it stands, and the option
  // then does not apply.
  const std::string newDate = isDateKey(endDate) ? shortDate(endDate) : endDate;
  OptionWords words;
  // An unknown goal is worded as "its end date" so the sentence still reads.
  words.effect = "Moves the end date from " + (goal ? shortDate(goal->endDate) : std::string("its end date")) +
                 " to " + newDate + ".";
  words.done = "End date moved to " + newDate;
  // The store moves a date only later: an earlier or equal one would be refused.
  words.applies = goal && goal->state == GoalState::active && isDateKey(endDate) && endDate > goal->endDate;
  return words;
}

OptionWords setTargetWords(const Plan& plan, const Value& c) {
  const Measure* measure = findById(plan.measures, textField(c, "measureId"));
  const Value* target = field(c, "target");
  const Goal* goal = measure ? findById(plan.goals, measure->goalId) : nullptr;
  OptionWords words;
  // Without a known measure, its goal and a numeric target, the option gets a generic effect and
  // does not apply.
  if (!measure || !goal || !target || !target->IsNumber()) {
    words.effect = "Changes my target.";
    words.applies = false;
    return words;
  }
  // A copy that differs only in its target lets measurePhrase word before and after the same way.
  Measure changed = *measure;
  changed.target = target->GetDouble();
  const std::string before = lowerFirst(measurePhrase(*measure, goal->endDate));
  const std::string after = lowerFirst(measurePhrase(changed, goal->endDate));
  words.effect = "Changes my target from " + before + " to " + after +
                 ". Past weeks are scored against the new target too, so their faces can change.";
  words.done = "My target is now " + after;
  // A target equal to the current one would change nothing, so the option does not apply then
  // either.
  words.applies = goal->state == GoalState::active && measure->target != changed.target;
  return words;
}

OptionWords addGoalWords(const Plan& plan, const DateKey& today, const Value& c) {
  const Value* draftValue = field(c, "draft");
  // A missing draft, or one that goalDraftFrom cannot read, gives a generic option that does not
  // apply.
  DraftRead read = draftValue ? goalDraftFrom(*draftValue) : DraftRead{};
  OptionWords words;
  if (!read.draft) {
    words.effect = "Adds a goal.";
    words.done = "Goal added";
    words.applies = false;
    return words;
  }
  const GoalDraft& draft = *read.draft;
  const std::string name = trimmedOf(draft.name);
  std::string target;
  if (!draft.measures.empty()) {
    const Measure& first = draft.measures.front();
    // The end date is today plus weeks × 7 days, cut to a whole number: 4 weeks gives 28 days, 2.5
    // weeks gives 17.
    const DateKey end = addDays(today, static_cast<int>(draft.weeks * 7));
    // A done-or-not measure is worded against that end date; other kinds are worded without a date
    // and followed by the evaluation span.
    if (first.kind == MeasureKind::doneOrNot) target = " My target: " + lowerFirst(measurePhrase(first, end)) + ".";
    else
      target = " My target: " + lowerFirst(measurePhrase(first, std::nullopt)) + " over " +
               evaluateLabel(draft.weeks) + ".";
  }
  // Once the draft is read, applies keeps its default of true.
  words.effect = "Adds the goal " + name + " to " + scorecardOf(plan, draft.scorecardId).name + "." + target;
  words.done = "Goal added: " + name;
  return words;
}

OptionWords addMeDoWords(const Plan& plan, const Value& c) {
  const std::string item = textField(c, "item");
  const Value* goalField = field(c, "goalId");
  const std::string goalId = goalField && goalField->IsString() ? std::string(textOf(*goalField)) : std::string();
  // An empty goalId means a Me Do with no goal, which applies as long as no open Me Do has the
  // same item.
  const Goal* goal = goalId.empty() ? nullptr : findById(plan.goals, goalId);
  OptionWords words;
  words.effect = withFullStop("Adds 1 Me Do" + (goal ? " for " + trimmedOf(goal->name) : std::string()) + ": " + item);
  words.done = "Added 1 Me Do";
  // The store adds no second open Me Do of the same item, and none for a goal that is no longer active.
  words.applies = !openMeDoHolds(plan, item) && (goalId.empty() || activeGoal(plan, goalId));
  return words;
}

// Counts the inner changes by type and counts how many would apply now; the batch applies if at
// least one does.
OptionWords batchWords(const Plan& plan, const ScoreIndex& index, const DateKey& today, const Value& c) {
  const Value* changes = field(c, "changes");
  int meDos = 0, actions = 0, goals = 0, others = 0, applying = 0;
  if (changes && changes->IsArray())
    for (const Value& inner : changes->GetArray()) {
      const std::string_view type = changeTypeOf(inner);
      if (type == "addMeDo") ++meDos;
      else if (type == "addAction") ++actions;
      else if (type == "addGoal") ++goals;
      else ++others;
      // Going back through optionWords means a nested batch is judged by its own inner changes.
      if (optionWords(plan, index, today, inner).applies) ++applying;
    }
  OptionWords words;
  words.applies = applying > 0;
  // Any type outside these three, or an empty batch, falls back to a plain count of the changes
  // that apply: 3 gives "Makes 3 changes to your plan."
  if (others > 0 || meDos + actions + goals == 0) {
    const std::string n = countOf(applying, "change", "changes");
    words.effect = "Makes " + n + " to your plan.";
    words.done = "Made " + n;
    return words;
  }
  // Otherwise the counts go by type, whether or not each change applies: 2 Me Dos, 1 action and 1
  // goal read "Adds 2 Me Dos, 1 Me Action and 1 goal."
  std::vector<std::string> parts;
  if (meDos) parts.push_back(countOf(meDos, "Me Do", "Me Dos"));
  if (actions) parts.push_back(countOf(actions, "Me Action", "Me Actions"));
  if (goals) parts.push_back(countOf(goals, "goal", "goals"));
  std::string list;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) list += i + 1 == parts.size() ? " and " : ", ";
    list += parts[i];
  }
  words.effect = "Adds " + list + ".";
  words.done = "Added " + list;
  return words;
}

struct PageName {
  std::string_view route;
  std::string_view name;
};

// Route names as an open option words them; the table is scanned in order, and the first matching
// route wins.
constexpr std::array<PageName, 17> kPageNames{{
    {"home", "Home"},
    {"start", "Getting Started"},
    {"plans", "Lumaro"},
    {"scorecard", "the scorecard"},
    {"goal", "the goal"},
    {"newGoal", "the goal builder"},
    {"medos", "Me Dos"},
    {"notes", "Me Notes"},
    {"motivation", "Motivation"},
    {"review", "the weekly review"},
    {"approvals", "Ovrin"},
    {"trends", "Reports"},
    {"map", "How it connects"},
    {"community", "Community"},
    {"kinfold", "Kinfold"},
    {"download", "Get Lumaro"},
    {"settings", "Settings"},
}};

}  // namespace

std::string_view changeTypeOf(const Value& change) {
  const Value* type = field(change, "type");
  return type && type->IsString() ? textOf(*type) : std::string_view();
}

std::string withFullStop(std::string text) {
  // An empty text takes '\0' as its last character, so it becomes a lone full stop.
  const char last = text.empty() ? '\0' : text.back();
  if (last != '.' && last != '!' && last != '?') text += '.';
  return text;
}

std::string pageNameOf(const Plan& plan, std::string_view route) {
  // A route is a page name, optionally followed by a dot and an id: "goal.g1" names goal g1, while
  // "home" has no id.
  const std::size_t dot = route.find('.');
  const std::string_view name = route.substr(0, dot);
  const std::string id = dot == std::string_view::npos ? std::string() : std::string(route.substr(dot + 1));
  for (const PageName& page : kPageNames) {
    if (page.route != name) continue;
    if (name == "scorecard" && !id.empty()) {
      // A scorecard id that does not parse falls through to the generic page name.
      if (auto card = scorecardIdFrom(id)) return scorecardOf(plan, *card).name;
    }
    if (name == "goal" && !id.empty()) {
      const std::string goal = goalName(plan, id);
      // An unknown goal id keeps "the goal".
      return goal.empty() ? std::string(page.name) : goal;
    }
    return std::string(page.name);
  }
  // A route that is not in the table reads as "a screen".
  return "a screen";
}

OptionWords optionWords(const Plan& plan, const ScoreIndex& index, const DateKey& today, const Value& change) {
  const std::string_view type = changeTypeOf(change);
  if (type == "addAction") return addActionWords(plan, change);
  if (type == "moveDate") return moveDateWords(plan, change);
  if (type == "setTarget") return setTargetWords(plan, change);
  if (type == "addGoal") return addGoalWords(plan, today, change);
  if (type == "addMeDo") return addMeDoWords(plan, change);
  if (type == "batch") return batchWords(plan, index, today, change);
  // open and none never change the plan and always apply; their toast is empty.
  if (type == "open")
    return {"Opens " + pageNameOf(plan, textField(change, "route")) + ". Nothing in your plan changes.", "", true,
            false};
  if (type == "none") return {"Opens your check-in. Nothing is saved until you check in.", "", true, false};
  // An unknown or missing type does not apply.
  return {"This no longer fits your plan.", "", false, false};
}

OptionWords optionWords(const Plan& plan, const ScoreIndex& index, const DateKey& today, const std::string& change) {
  rapidjson::Document doc;
  doc.Parse<rapidjson::kParseFullPrecisionFlag>(change.c_str(), change.size());
  if (doc.HasParseError() || !doc.IsObject()) return {"This no longer fits your plan.", "", false, false};
  OptionWords words = optionWords(plan, index, today, static_cast<const Value&>(doc));
  // Only this overload rewrites the effect; the Value overload keeps each helper's own sentence
  // even when the option does not apply.
  if (!words.applies) words.effect = "This no longer fits your plan.";
  return words;
}

std::string_view proposalKindLabel(ProposalKind kind) {
  switch (kind) {
    case ProposalKind::evaluate: return "Time to evaluate";
    case ProposalKind::courseCorrection: return "Course correction";
    case ProposalKind::vitalFew: return "The vital few";
    case ProposalKind::balance: return "Balance";
    case ProposalKind::weeklyReview: return "Weekly review";
    case ProposalKind::checkInNudge: return "Check-in";
    case ProposalKind::newGoal: return "A goal to consider";
  }
  // Reached only for a value outside the listed kinds.
  return "";
}

std::string_view proposalKindIcon(ProposalKind kind) {
  switch (kind) {
    case ProposalKind::evaluate: return "clipboardCheck";
    case ProposalKind::courseCorrection: return "route";
    case ProposalKind::vitalFew: return "checklist";
    case ProposalKind::balance: return "scales";
    case ProposalKind::weeklyReview: return "calendarCheck";
    case ProposalKind::checkInNudge: return "circleCheck";
    case ProposalKind::newGoal: return "sprout";
  }
  return "";
}

// Sorts the cards; this order differs from the label switch, since balance comes before vital few.
int proposalKindOrder(ProposalKind kind) {
  switch (kind) {
    case ProposalKind::evaluate: return 0;
    case ProposalKind::courseCorrection: return 1;
    case ProposalKind::balance: return 2;
    case ProposalKind::vitalFew: return 3;
    case ProposalKind::weeklyReview: return 4;
    case ProposalKind::checkInNudge: return 5;
    case ProposalKind::newGoal: return 6;
  }
  // Any other value sorts last, after newGoal's 6.
  return 7;
}

}  // namespace lumaro
