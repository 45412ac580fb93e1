// The commands of each domain. Each domain keeps its own table in its own
// file; commands.cpp looks a name up across them.
#pragma once

#include <span>

#include "api/commands.h"

namespace lumaro {

std::span<const Command> planCommands();     // check, migrate, empty plan, open plan
std::span<const Command> timeCommands();     // the day taken as today
std::span<const Command> scoreCommands();    // score views
std::span<const Command> storeCommands();    // changes to the open plan
std::span<const Command> contentCommands();  // goal library, example plan, scorecards
std::span<const Command> wordingCommands();  // pace, due and status words
std::span<const Command> keepingCommands();  // plan facts and the decisions of local saving
std::span<const Command> displayCommands();  // words and rules of the score displays
std::span<const Command> frameCommands();    // the person, Ovrin's count and the scorecards around every page
std::span<const Command> homeCommands();     // Home in one answer
std::span<const Command> scorecardCommands();  // one scorecard's page
std::span<const Command> checkInCommands();  // the check-in dialog's measures and rows
std::span<const Command> goalCommands();     // the goal page and its forms' checks
std::span<const Command> coachingCommands();  // the proposal engine run on the open plan
std::span<const Command> reviewCommands();    // the approvals page and the weekly review
std::span<const Command> reviewStepCommands();  // the steps they take on the plan
std::span<const Command> draftingCommands();  // making goals: sentences, measure drafts, SMART, the library
std::span<const Command> listCommands();     // the lists and their small forms
std::span<const Command> meDoCommands();     // the Me Dos page and the Me Do form
std::span<const Command> notesCommands();     // Me Notes: the journal and an entry's check
std::span<const Command> fileCommands();      // plan files: the texts saved
std::span<const TextCommand> fileTextCommands();  // plan files: a chosen file read
std::span<const Command> historyCommands();  // undo and redo of the page's changes
std::span<const Command> reportsCommands();  // the Reports page
std::span<const Command> motivationCommands();  // the Motivation page and its keepsakes' check
std::span<const Command> connectionsCommands();  // How it connects: the board and its arrows
std::span<const Command> settingsCommands();  // Settings, the ready-made goals page and the scorecard editor
std::span<const Command> aboutMeCommands();  // the About me sections and the readings of their answers
std::span<const TextCommand> startCommands();  // the plan the page starts with, from the stored text
std::span<const Command> borrowCommands();  // borrowing goals and ranking them while a scorecard is set up
std::span<const Command> gettingStartedCommands();  // Getting Started: its forms and a flow's step
std::span<const Command> startStepCommands();  // finishing a Getting Started flow

}  // namespace lumaro
