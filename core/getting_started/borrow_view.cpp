/*
 * Builds the borrow step's view: the scorecard's example people as buttons, the goals of the one
 * person who is open as cards, and the person's own goal lines as rows or cards. The caller passes
 * the current picks, the opened people, the open id and any failed lines in BorrowArgs; this code
 * reads them and the plan, and returns new values. nextPickSeq numbers any fresh picks, goalCardOf
 * turns a pick into a card, and turnGoalLine makes a pick from one own line.
 */
#include "getting_started/borrow_view.h"

#include <algorithm>
#include <cmath>

#include "content/example_people.h"
#include "content/goal_library.h"
#include "content/measure_kinds.h"
#include "content/question_sets.h"
#include "content/scorecards.h"
#include "content/topics.h"
#include "getting_started/about_me_reads.h"
#include "getting_started/fit_draft.h"
#include "getting_started/suggest_persona.h"
#include "scoring/calendar.h"
#include "views/person.h"
#include "wording/measure_words.h"

namespace lumaro {
namespace {

bool contains(const std::vector<std::string>& list, std::string_view item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

// The person's tags among the places with room to grow that some statement
// of this scorecard, answered at 0 or below, also names.
std::vector<std::string> matchesOf(const Plan& plan, const Persona& person, ScorecardId scorecard) {
  const std::vector<std::string> focus = roomToGrowTags(plan, scorecard);
  std::vector<std::string> words;
  for (std::string_view tag : person.tags) {
    if (!contains(focus, tag)) continue;
    // A tag counts only if a statement with that tag has an answer, and the first answer stored
    // under its id is 0 or below; an unanswered statement does not count.
    const bool low = std::any_of(assessmentStatementsOf(scorecard).begin(), assessmentStatementsOf(scorecard).end(),
                                 [&](const AssessmentStatement& statement) {
                                   if (statement.tag != tag) return false;
                                   for (const auto& [id, answer] : plan.assessment)
                                     if (id == statement.id) return answer <= 0;
                                   return false;
                                 });
    if (low) words.push_back(tagDisplayName(tag));
  }
  return words;
}

// Counts the person's goals that have a pick which countsAsKept accepts against the current own
// lines; goals with no pick add nothing.
int keptOf(const Persona& person, const std::vector<GoalPick>& picks, const std::vector<OwnLine>& lines) {
  int kept = 0;
  for (std::string_view id : person.goalIds)
    if (const GoalPick* pick = findPick(picks, id); pick && countsAsKept(*pick, lines)) ++kept;
  return kept;
}

}  // namespace

// Starts at the number of picks and raises it past every seq in use, so a new seq never repeats
// one. Example: seqs 0, 7 and 2 give max(3, 8) = 8; no picks give 0.
int nextPickSeq(const std::vector<GoalPick>& picks) {
  int next = static_cast<int>(picks.size());
  for (const GoalPick& pick : picks) next = std::max(next, pick.seq + 1);
  return next;
}

BorrowCard goalCardOf(const GoalPick& pick, bool touched, bool kept, const DateKey& today) {
  BorrowCard card;
  card.pick = pick;
  card.touched = touched;
  card.kept = kept;
  card.area = pick.draft.area;
  card.name = pick.draft.name;
  card.want = pick.draft.want;
  // A non-finite weeks falls back to 12; for the end date it is clamped to 0 to 5000 before the
  // cast, so the day count stays in int range. Example: 12 weeks ends 84 days after today.
  const double weeks = std::isfinite(pick.draft.weeks) ? pick.draft.weeks : 12;
  const DateKey end = addDays(today, static_cast<int>(std::lround(std::clamp(weeks, 0.0, 5000.0) * 7)));
  if (!pick.draft.measures.empty()) {
    const Measure& first = pick.draft.measures.front();
    // Only the first measure is shown; with no measures the measure text stays empty.
    card.measure = first.label + ": " + measurePhrase(first, end);
  }
  card.evaluate = evaluateLabel(weeks);
  card.fitLabel = "How much does this fit me? " + pick.draft.name;
  card.keep = kept ? "Kept" : "Keep";
  // Only a pick drafted from an own line gets a caption; others keep none, which is written as
  // null.
  if (pick.source == PickSource::own) card.caption = "Ovrin drafted this from your line. You can change every part of it later.";
  return card;
}

// Cards follow the person's goal ids; a goal already picked shows that pick as touched, and the
// rest are fresh library picks, untouched and not kept, all carrying the same nextSeq.
OpenPerson openPerson(const Plan& plan, const DateKey& today, const Persona& person, const BorrowArgs& args,
                      int nextSeq) {
  const std::vector<OwnLine> lines = ownLinesOf(plan);
  OpenPerson open;
  open.id = std::string(person.id);
  open.heading = std::string(person.name) + "'s six goals";
  open.line = "Keep the goals that fit you and rate each one, so Lumaro can suggest who to look at next.";
  open.matches = matchesOf(plan, person, args.scorecard);
  for (std::string_view goalId : person.goalIds) {
    // Goal ids missing from the library are skipped, so a person can show fewer than six cards.
    if (!findLibraryGoal(goalId)) continue;
    if (const GoalPick* pick = findPick(args.picks, goalId))
      open.cards.push_back(goalCardOf(*pick, true, countsAsKept(*pick, lines), today));
    else
      open.cards.push_back(goalCardOf(libraryPick(goalId, nextSeq), false, false, today));
  }
  return open;
}

BorrowView buildBorrowStep(const Plan& plan, const DateKey& today, const BorrowArgs& args) {
  BorrowView view;
  const Scorecard scorecard = scorecardOf(plan, args.scorecard);
  view.words.hiddenHeading = "Example people for " + scorecard.name;
  view.nextSeq = nextPickSeq(args.picks);
  const std::vector<OwnLine> lines = ownLinesOf(plan);
  const std::vector<const Persona*> people = examplePeopleOf(args.scorecard);

  // The id that suggestPersona returns, copied to a string, or none when it suggests nobody.
  view.suggestion = [&]() -> std::optional<std::string> {
    auto id = suggestPersona(people, args.opened, args.picks, plan.assessment, traitLevelsOf(plan.personality));
    if (!id) return std::nullopt;
    return std::string(*id);
  }();

  for (const Persona* person : people) {
    PersonButton button;
    button.id = std::string(person->id);
    button.letter = avatarLetter(person->name);
    button.name = std::string(person->name);
    button.blurb = std::string(person->blurb);
    button.open = args.openId == person->id;
    // The open person is never also marked suggested or seen.
    button.suggested = view.suggestion == person->id && !button.open;
    button.kept = keptOf(*person, args.picks, lines);
    if (button.kept > 0) button.keptText = std::to_string(button.kept) + " kept";
    // Seen means opened before, nothing kept and not open now; a kept goal shows the count
    // instead.
    button.seen = button.kept == 0 && contains(args.opened, person->id) && !button.open;
    button.description = button.blurb;
    if (button.suggested) button.description += " Suggested next.";
    if (button.keptText) button.description += " " + *button.keptText + ".";
    view.people.push_back(std::move(button));

    // Only the person whose id equals openId is opened; if none matches, open stays empty.
    if (!(args.openId == person->id)) continue;
    view.open = openPerson(plan, today, *person, args, view.nextSeq);
  }

  view.own.empty = lines.empty();
  view.own.line = lines.empty()
                      ? "Goal lines you write in For My Eyes Only show up here, ready to turn into goals."
                      : "The goal lines you wrote in For My Eyes Only. Turn one into a goal and Ovrin drafts a way to "
                        "measure it. You approve it by keeping it.";
  for (const OwnLine& line : lines) {
    const std::string key = ownPickKey(line.id);
    const GoalPick* pick = findPick(args.picks, key);
    // A turned line shows its card only while the pick's stored line equals the current trimmed
    // text; an edited line falls back to a row and can be turned again.
    if (pick && pick->line == line.text) {
      view.own.cards.push_back(goalCardOf(*pick, true, countsAsKept(*pick, lines), today));
      continue;
    }
    LineRow row;
    row.lineId = line.id;
    row.key = key;
    row.text = line.text;
    row.term = line.shortTerm ? "In the next few months" : "In the next few years";
    // A line whose id is listed in failedLines carries the kLineFailed message on its row.
    if (contains(args.failedLines, line.id)) row.error = std::string(kLineFailed);
    view.own.rows.push_back(std::move(row));
  }
  return view;
}

LineTurn turnGoalLine(const Plan& plan, const DateKey& today, ScorecardId scorecard, const std::string& lineId,
                      int seq) {
  // Only non-empty lines from ownLinesOf can match, so an empty line or an id such as long-5 gives
  // no pick and the refusal below.
  for (const OwnLine& line : ownLinesOf(plan)) {
    if (line.id != lineId) continue;
    LinePick made = pickFromLine(line, scorecard, today, seq);
    return {std::move(made.pick), std::move(made.error)};
  }
  return {std::nullopt, "There is no goal line " + lineId + " to turn into a goal."};
}

}  // namespace lumaro
