/*
 * Builds the Me Notes view from the plan's journal and checks an entry before it is saved.
 * buildNotes sorts pointers to the entries newest first and walks them once, opening a new day
 * whenever the date changes. For each stored entry, entryOf works out what the page shows, looking
 * its goal up in a map of every goal by id. The active goals, grouped by scorecard in the fixed
 * scorecard order, are what the editor offers.
 */
#include "views/notes.h"

#include <algorithm>
#include <unordered_map>

#include "content/scorecards.h"
#include "content/worrying_words.h"
#include "plan/js_text.h"
#include "plan/link_rules.h"
#include "scoring/calendar.h"
#include "scoring/faces.h"
#include "views/goal_order.h"
#include "wording/dates.h"
#include "wording/numbers.h"

namespace lumaro {
namespace {

// Today and the day before get relative words; any other date, past or future, gets its weekday
// name.
std::string besideWords(const DateKey& date, const DateKey& today) {
  if (date == today || date == addDays(today, -1)) return relativeDay(date, today);
  return std::string(weekdayName(date));
}

NotesEntry entryOf(const JournalEntry& entry, const std::unordered_map<std::string_view, const Goal*>& goals) {
  NotesEntry out;
  out.id = entry.id;
  out.text = entry.text;
  out.moodFace = "none";
  if (entry.mood) {
    // A stored mood outside 1 to 5 is clamped, so 7 shows as 5 and 0 as 1.
    const int level = std::clamp(static_cast<int>(*entry.mood), 1, 5);
    out.mood = level;
    out.moodFace = std::string(faceName(faceFor(faceValue(level))));
    out.moodWord = std::string(feelingWord(faceValue(level)));
  }
  if (entry.goalId) {
    // A goal id that names no goal gives no chip. Done and later goals still resolve, with active
    // set to false.
    if (auto it = goals.find(*entry.goalId); it != goals.end())
      out.goal = NotesGoal{it->second->id, it->second->name, it->second->state == GoalState::active};
  }
  // A blank link shows nothing. One that normalises becomes a link with a label, and one that no
  // longer passes the rule is kept as plain text.
  if (entry.link && !trimText(*entry.link).empty()) {
    if (std::optional<std::string> href = normaliseLink(*entry.link)) out.link = NotesLink{*href, linkLabel(*href)};
    else out.plainLink = *entry.link;
  }
  // The editor's drafts keep the link as it was typed, not the normalised href.
  out.draftGoalId = entry.goalId.value_or("");
  out.draftLink = entry.link.value_or("");
  return out;
}

}  // namespace

NotesView buildNotes(const Plan& plan, const ScoreIndex&, const DateKey& today, const NotesArgs&) {
  NotesView view;
  view.todayLine = "Today, " + longDate(today);
  view.entryCount = static_cast<int>(plan.journal.size());
  view.listCount = static_cast<int>(plan.lists.size());

  // Only scorecards with at least one active goal get a group, and the goals keep the order
  // activeGoalsInOrder gives.
  const std::vector<const Goal*> active = activeGoalsInOrder(plan);
  for (ScorecardId id : kScorecardIds) {
    NotesGoalGroup group;
    for (const Goal* goal : active)
      if (goal->scorecardId == id) group.goals.push_back({goal->id, goal->name, true});
    if (group.goals.empty()) continue;
    group.scorecard = scorecardOf(plan, id).name;
    view.goalGroups.push_back(std::move(group));
  }

  // The map holds views of the plan's ids and pointers to its goals, so it is valid only while
  // plan is not changed.
  std::unordered_map<std::string_view, const Goal*> goals;
  for (const Goal& goal : plan.goals) goals.emplace(goal.id, &goal);

  std::vector<const JournalEntry*> entries;
  entries.reserve(plan.journal.size());
  for (const JournalEntry& entry : plan.journal) entries.push_back(&entry);
  // Date keys compare as text, newest day first, and within a day a later createdAt comes first.
  // stable_sort keeps journal order when the times are equal.
  std::stable_sort(entries.begin(), entries.end(), [](const JournalEntry* a, const JournalEntry* b) {
    if (a->date != b->date) return a->date > b->date;
    return a->createdAt > b->createdAt;
  });
  for (const JournalEntry* entry : entries) {
    // Sorting puts equal dates next to each other, so each date gets exactly one day group.
    if (view.days.empty() || view.days.back().date != entry->date) {
      view.days.push_back({entry->date, longDate(entry->date), besideWords(entry->date, today), {}});
    }
    view.days.back().entries.push_back(entryOf(*entry, goals));
  }
  return view;
}

// Both problems are worked out together so the editor can show them side by side, and the
// worrying-words flag is set whether or not there is a problem.
JournalEntryCheck checkJournalEntry(std::string_view text, std::string_view link) {
  JournalEntryCheck check;
  if (trimText(text).empty()) check.text = "Write a few words first, then save.";
  if (!linkIsValid(link))
    check.link = "That is not a web address. Try something like example.com/article, or clear the box.";
  check.worrying = hasWorryingWords(text);
  return check;
}

}  // namespace lumaro
