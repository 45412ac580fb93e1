// The goal page's lists: its ways to know, Me Actions, connections and
// journal entries, and the ideas offered for a new Me Action.
#include <algorithm>
#include <cmath>

#include "content/goal_library.h"
#include "content/topics.h"
#include "drafting/topic_rules.h"
#include "plan/js_lower_case.h"
#include "plan/js_text.h"
#include "plan/web_address.h"
#include "scoring/calendar.h"
#include "scoring/faces.h"
#include "scoring/views.h"
#include "views/goal_order.h"
#include "views/goal_parts.h"
#include "wording/dates.h"
#include "wording/due.h"
#include "wording/measure_words.h"
#include "wording/numbers.h"

namespace lumaro {
namespace {

// Most ideas actionIdeas returns; the count is checked before each idea is added, so the list
// stops at this many when the tags offer enough.
constexpr std::size_t kActionIdeas = 6;

// Gives the trimmed text, or nothing when the text is absent or trims to empty: "  Walk " becomes
// "Walk" and "   " becomes nothing.
std::optional<std::string> unlessBlank(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  std::string trimmed = trimmedOf(*text);
  if (trimmed.empty()) return std::nullopt;
  return trimmed;
}

std::optional<std::string> hostOf(const std::optional<std::string>& link) {
  if (!link) return std::nullopt;
  if (const std::optional<WebAddress> address = webAddress(*link)) return address->host;
  return unlessBlank(link);
}

// Turns the score's trend into the arrow's tone: up is good and down is bad. Any other trend, or
// none, leaves the tone unset.
std::optional<bool> goodWhen(std::optional<Trend> scoreTrend) {
  if (scoreTrend == Trend::up) return true;
  if (scoreTrend == Trend::down) return false;
  return std::nullopt;
}

// True only when the goal has a helps list that holds the id; a goal with no list helps nothing.
bool helpsGoal(const Goal& goal, const std::string& id) {
  return goal.helps && std::find(goal.helps->begin(), goal.helps->end(), id) != goal.helps->end();
}

}  // namespace

std::string trimmedOf(std::string_view text) { return std::string(trimText(text)); }

// Lowers only an ASCII capital in first place and leaves the rest, so "Tomorrow" becomes
// "tomorrow" and can follow "Due ".
std::string lowerFirst(std::string text) {
  if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') text[0] = static_cast<char>(text[0] - 'A' + 'a');
  return text;
}

// stable_partition moves the doing measures ahead and keeps each group's order from measuresOf, so
// getting A, doing B, getting C becomes B, A, C.
std::vector<const Measure*> measuresInOrder(const ScoreIndex& index, const std::string& goalId) {
  const std::span<const Measure* const> measures = measuresOf(index, goalId);
  std::vector<const Measure*> ordered(measures.begin(), measures.end());
  std::stable_partition(ordered.begin(), ordered.end(), [](const Measure* m) { return m->role == MeasureRole::doing; });
  return ordered;
}

GoalWays goalWays(const ScoreIndex& index, const Goal& goal, const DateKey& today) {
  GoalWays ways;
  // The one week pastWeeks gives before today's week. With today on Wednesday Dec 16, that is the
  // week of Dec 7, shown as Dec 7 to Dec 13.
  const WeekKey lastWeek = pastWeeks(1, today).front();
  ways.lastWeek = "Last week: " + shortDate(lastWeek) + " to " + shortDate(weekEndOf(lastWeek));
  for (const Measure* measure : measuresInOrder(index, goal.id)) {
    const MeasureView view = measureView(index, *measure, goal, today);
    const bool oneThing = measure->kind == MeasureKind::doneOrNot;
    GoalWay row;
    row.measureId = measure->id;
    row.role = measure->role;
    row.kind = measure->kind;
    row.label = measure->label;
    // The conditional nests to the right. A provisional view is "soFar" whatever its kind. Only a
    // done-or-not measure that is not provisional and has no score is "notDone", and everything
    // else is "score".
    row.badge = view.provisional ? "soFar" : oneThing && !view.score ? "notDone" : "score";
    row.reading = readingOf(view);
    row.phrase = measurePhrase(*measure, goal.endDate);
    if (oneThing) {
      // Where it stands today: done once is done, whichever week it was.
      const MeasureDays* days = checkInDaysOf(index, measure->id);
      // A first-done day after today does not count yet.
      const bool done = days && days->firstDone && *days->firstDone <= today;
      row.lastTitle = "Where it stands";
      row.last = readingText(*measure, done ? std::optional<double>(1) : std::nullopt);
    } else {
      // Only measures read week by week get a trend and this week's status; done-or-not rows leave
      // both unset.
      row.lastTitle = "Last week";
      row.last = readingText(*measure, view.lastActual);
      // The arrow points the way the number moved; its tone is the way the score moved.
      row.trend = GoalTrend{view.numberTrend, goodWhen(view.trend)};
      row.thisWeek = weekStatusText(*measure, view.soFarResult);
    }
    ways.rows.push_back(std::move(row));
  }
  return ways;
}

// Collects this goal's actions and orders them by their order value, then by creation time on a
// tie. stable_sort keeps plan order when both values tie.
std::vector<GoalActionRow> goalActions(const Plan& plan, const Goal& goal, const DateKey& today) {
  std::vector<const MeAction*> actions;
  for (const MeAction& action : plan.actions)
    if (action.goalId == goal.id) actions.push_back(&action);
  std::stable_sort(actions.begin(), actions.end(), [](const MeAction* a, const MeAction* b) {
    if (a->order != b->order) return a->order < b->order;
    return a->createdAt < b->createdAt;
  });
  std::vector<GoalActionRow> rows;
  for (const MeAction* action : actions) {
    GoalActionRow row;
    row.actionId = action->id;
    row.text = action->text;
    row.kind = action->kind;
    // A habit's check mark and "Done today" follow actionDoneNow for today. Any repeat other than
    // weekly reads as daily.
    if (action->kind == ActionKind::habit) {
      row.checked = actionDoneNow(*action, today);
      row.spoken = action->text + ": done today";
      row.line = action->repeat == Repeat::weekly ? "Every week" : "Every day";
      if (row.checked) row.line += ". Done today";
    } else {
      row.checked = action->done;
      row.spoken = action->text + ": done";
      // A done task shows the last date in doneDates, or plain "Done" when no date was kept. An
      // undone task with a due date reads like "Due tomorrow".
      if (action->done) row.line = action->doneDates.empty() ? "Done" : "Done " + shortDate(action->doneDates.back());
      else if (action->dueDate) row.line = "Due " + lowerFirst(relativeDay(*action->dueDate, today));
      else row.line = "One time";
    }
    row.note = unlessBlank(action->note);
    row.link = unlessBlank(action->link);
    row.host = hostOf(row.link);
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<std::string> actionIdeas(const Plan& plan, const Goal& goal) {
  std::vector<std::string> tags;
  // Tags come from the library goal when libraryId finds one. When that gives no tags, because
  // there is no entry or the entry has none, they are read from the goal's name and want.
  if (const LibraryGoal* entry = goal.libraryId ? findLibraryGoal(*goal.libraryId) : nullptr) tags = entry->tags;
  if (tags.empty()) tags = sentenceTopicTags(goal.name + ". " + goal.want, goal.scorecardId);
  std::vector<std::string> taken;
  // The lowered texts of the goal's own actions seed the taken list, so an idea matching an
  // existing action in any letter case is skipped.
  for (const MeAction& action : plan.actions)
    if (action.goalId == goal.id) taken.push_back(jsLowerCase(action.text));
  std::vector<std::string> ideas;
  for (const std::string& tag : tags)
    for (std::string_view idea : tagIdeas(tag)) {
      if (ideas.size() == kActionIdeas) return ideas;
      const std::string lower = jsLowerCase(idea);
      if (std::find(taken.begin(), taken.end(), lower) != taken.end()) continue;
      // Adding each kept idea to taken stops the same idea, offered under two tags, from appearing
      // twice.
      taken.push_back(lower);
      ideas.emplace_back(idea);
    }
  return ideas;
}

GoalConnections goalConnections(const Plan& plan, const Goal& goal) {
  GoalConnections connections;
  connections.groupLabel = "Goals that " + goal.name + " helps";
  const std::vector<const Goal*> active = activeGoalsInOrder(plan);
  // Only an active goal lists goals it could help. An active goal with no other active goal reads
  // "alone".
  if (goal.state != GoalState::active) {
    connections.state = "inactive";
    connections.note = "Make this goal active to draw its arrows.";
  } else {
    for (const Goal* other : active)
      if (other->id != goal.id) connections.helps.push_back({other->id, other->name, helpsGoal(goal, other->id)});
    connections.state = connections.helps.empty() ? "alone" : "active";
    if (connections.helps.empty()) connections.note = "Add another goal to draw an arrow.";
  }
  // helpedBy is filled in every state, from the active goals whose helps list names this one;
  // these entries are never pressed.
  for (const Goal* other : active)
    if (other->id != goal.id && helpsGoal(*other, goal.id)) connections.helpedBy.push_back({other->id, other->name, false});
  if (goal.supports) connections.supports = goal.supports->weName + ": " + goal.supports->goalName;
  return connections;
}

std::vector<GoalJournalEntry> goalJournal(const Plan& plan, const Goal& goal, const DateKey& today) {
  std::vector<const JournalEntry*> entries;
  for (const JournalEntry& entry : plan.journal)
    if (entry.goalId == goal.id) entries.push_back(&entry);
  // Newest date first; entries on the same date show the later createdAt first.
  std::stable_sort(entries.begin(), entries.end(), [](const JournalEntry* a, const JournalEntry* b) {
    if (a->date != b->date) return a->date > b->date;
    return a->createdAt > b->createdAt;
  });
  std::vector<GoalJournalEntry> rows;
  for (const JournalEntry* entry : entries) {
    GoalJournalEntry row;
    row.entryId = entry->id;
    if (entry->mood && std::isfinite(*entry->mood)) {
      // Present, finite moods round to the nearest whole number and are clamped to 1 to 5, so 4.6
      // gives 5 and 0.2 gives 1.
      const int level = std::clamp(static_cast<int>(std::lround(*entry->mood)), 1, 5);
      const std::string word(ratingWord(level));
      row.mood = level;
      row.moodFace = faceFor(faceValue(level));
      row.moodTitle = "Mood: " + word;
      row.felt = "Felt " + jsLowerCase(word);
    }
    row.day = relativeDay(entry->date, today);
    row.text = entry->text;
    row.link = unlessBlank(entry->link);
    row.host = hostOf(row.link);
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace lumaro
