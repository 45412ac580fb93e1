// Me Notes: the private journal, grouped by day, with what its editor
// offers (the goals an entry may be about) and the counts the phone's view
// switch shows.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "plan/records.h"
#include "scoring/score_index.h"

namespace lumaro {

struct NotesArgs {};

struct NotesGoal {
  std::string id;
  std::string name;
  bool active = false;
};

struct NotesLink {
  std::string href;   // opened in a new window
  std::string label;  // "example.com/article"
};

struct NotesEntry {
  std::string id;
  std::string text;
  std::optional<int> mood;  // 1 rough to 5 great
  std::string moodFace;     // the face's name, "none" without a mood
  std::string moodWord;     // "Good"; empty without a mood
  std::optional<NotesGoal> goal;  // only when the goal still exists
  std::optional<NotesLink> link;  // a stored link that passes the rule
  std::optional<std::string> plainLink;  // one stored earlier that no longer does
  // What the editor starts from: goal and link as empty text when absent.
  std::string draftGoalId;
  std::string draftLink;
};

struct NotesDay {
  DateKey date;
  std::string heading;  // longDate
  std::string beside;   // "Today", "Yesterday" or the weekday
  std::vector<NotesEntry> entries;  // newest first
};

struct NotesGoalGroup {
  std::string scorecard;  // its name as the plan calls it
  std::vector<NotesGoal> goals;  // active, in rank order
};

struct NotesView {
  std::string todayLine;  // "Today, Wednesday, December 16, 2026"
  int entryCount = 0;
  int listCount = 0;
  std::vector<NotesGoalGroup> goalGroups;  // scorecards that have active goals
  std::vector<NotesDay> days;              // newest day first
};

NotesView buildNotes(const Plan& plan, const ScoreIndex& index, const DateKey& today, const NotesArgs& args);

// What is wrong with an entry as typed, and whether it holds worrying words.
struct JournalEntryCheck {
  std::optional<std::string> text;  // "Write a few words first, then save."
  std::optional<std::string> link;
  bool worrying = false;
};

JournalEntryCheck checkJournalEntry(std::string_view text, std::string_view link);

}  // namespace lumaro
