/*
 * Builds the facts that one run of the proposal engine shares, plus the text helpers the proposal
 * kinds use. startRun sorts the active goals, records each goal's pace and its score for the last
 * completed week, and indexes the goals by address so factsOf can find them. It also fills the
 * taken set with the normalised texts of open Me Dos and of what waiting proposals would add.
 * normaliseStep is the one form used for comparing steps, so every text put into or looked up in
 * taken must pass through it.
 */
#include "coaching/engine_run.h"

#include <rapidjson/document.h>

#include <algorithm>

#include "plan/js_lower_case.h"
#include "plan/js_text.h"
#include "plan/json_object.h"
#include "scoring/calendar.h"
#include "scoring/week_scores.h"

namespace lumaro {
namespace {

// Orders goals by scorecard id as an integer, then rank, then creation time, then id. Ties are
// always broken, so the run's order does not depend on how the plan stores its goals.
bool contextBefore(const Goal* a, const Goal* b) {
  if (a->scorecardId != b->scorecardId) return static_cast<int>(a->scorecardId) < static_cast<int>(b->scorecardId);
  if (a->rank != b->rank) return a->rank < b->rank;
  if (a->createdAt != b->createdAt) return a->createdAt < b->createdAt;
  return a->id < b->id;
}

// The texts a change would add: an action's text, a Me Do's item, and those
// inside a batch at any depth.
void addedTexts(const rapidjson::Value& change, std::unordered_set<std::string>& into) {
  if (!change.IsObject()) return;
  const rapidjson::Value* type = field(change, "type");
  if (!type || !type->IsString()) return;
  const std::string_view kind = textOf(*type);
  // Only addAction and addMeDo carry a text, and batch is handled below. Any other type adds
  // nothing. For example, an addMeDo whose item is "Walk daily." adds "walk daily".
  const char* textField = kind == "addAction" ? "text" : kind == "addMeDo" ? "item" : nullptr;
  if (textField) {
    if (const rapidjson::Value* text = field(change, textField); text && text->IsString())
      into.insert(normaliseStep(textOf(*text)));
  } else if (kind == "batch") {
    // The recursion reaches batches nested at any depth. An inner entry that is not an object is
    // dropped by the IsObject check on entry.
    if (const rapidjson::Value* changes = field(change, "changes"); changes && changes->IsArray())
      for (const rapidjson::Value& inner : changes->GetArray()) addedTexts(inner, into);
  }
}

// The length of the UTF-8 sequence that starts with this byte (1 for a stray byte).
std::size_t sequenceLength(unsigned char lead) {
  // Lead bytes F8 to FF fall through to the next line and count as one byte, and so do
  // continuation bytes 80 to BF. A malformed byte therefore moves the scan on by exactly one.
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

EngineRun startRun(const Plan& plan, const ScoreIndex& index, const DateKey& ref) {
  // The empty braces leave lastWeek, active, placeOf and taken to be filled below. month is the
  // first seven characters of the date key, so "2026-03-11" gives "2026-03".
  EngineRun run{plan, index, ref, weekOf(ref), {}, ref.substr(0, 7), {}, {}, {}};
  run.lastWeek = addDays(run.week, -7);
  std::vector<const Goal*> goals;
  for (const Goal& goal : plan.goals)
    if (goal.state == GoalState::active) goals.push_back(&goal);
  std::sort(goals.begin(), goals.end(), contextBefore);
  run.active.reserve(goals.size());
  for (const Goal* goal : goals) {
    GoalFacts facts{goal, std::nullopt, goalPace(index, *goal, ref)};
    // A goal that starts after last week has no score for it, so lastScore stays empty instead of
    // reading a week before the goal began.
    if (run.lastWeek >= weekOf(goal->startDate)) facts.lastScore = goalWeekScore(index, *goal, run.lastWeek);
    // The index is recorded before push_back, so it names the entry about to be added. The keys
    // point into plan.goals, so the plan must stay unchanged for as long as the run is used.
    run.placeOf.emplace(goal, run.active.size());
    run.active.push_back(std::move(facts));
  }
  for (const MeDo& meDo : plan.meDos)
    if (!meDo.done) run.taken.insert(normaliseStep(meDo.item));
  for (const Proposal& proposal : plan.proposals) {
    if (proposal.state != ProposalState::waiting) continue;
    for (const ProposalOption& option : proposal.options) {
      rapidjson::Document change;
      // An option whose change fails to parse is skipped, so one bad option does not stop the
      // others from counting.
      change.Parse<rapidjson::kParseFullPrecisionFlag>(option.change.c_str(), option.change.size());
      if (!change.HasParseError()) addedTexts(change, run.taken);
    }
  }
  return run;
}

const GoalFacts* factsOf(const EngineRun& run, const Goal& goal) {
  auto found = run.placeOf.find(&goal);
  // The lookup is by address, so a copy of an active goal gives null.
  return found == run.placeOf.end() ? nullptr : &run.active[found->second];
}

std::string normaliseStep(std::string_view text) {
  const std::string lower = jsLowerCase(trimText(text));
  std::string out;
  out.reserve(lower.size());
  bool inSpace = false;
  for (std::size_t i = 0; i < lower.size();) {
    // The min stops a sequence cut short at the end of the string from reading past it.
    const std::size_t length = std::min(sequenceLength(static_cast<unsigned char>(lower[i])), lower.size() - i);
    const std::string_view character(lower.data() + i, length);
    i += length;
    // White space is what JavaScript's trim would take away.
    if (trimText(character).empty()) {
      inSpace = true;
      continue;
    }
    if (inSpace) out += ' ';
    inSpace = false;
    out += character;
  }
  while (!out.empty() && (out.back() == '.' || out.back() == '!')) out.pop_back();
  return out;
}

std::string numberWord(std::size_t n) {
  static constexpr const char* kWords[] = {"no", "one", "two", "three", "four", "five", "six"};
  // Zero to six give words, so 0 gives "no", 3 gives "three" and 7 gives "7".
  return n < std::size(kWords) ? kWords[n] : std::to_string(n);
}

std::string capitalised(std::string text) {
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

}  // namespace lumaro
