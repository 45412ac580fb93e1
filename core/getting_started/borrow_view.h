// The borrow step: the scorecard's three example people with their flags,
// the open person's goals as cards, and the person's own goal lines, to
// turn into goals. Every word it shows is here.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "content/example_people.h"
#include "getting_started/goal_pick.h"
#include "plan/records.h"

namespace lumaro {

struct BorrowArgs {
  ScorecardId scorecard = ScorecardId::healthy;
  std::vector<GoalPick> picks;
  std::vector<std::string> opened;  // the people opened so far, in order
  std::optional<std::string> openId;
  std::vector<std::string> failedLines;  // goal line ids whose last turning failed
};

struct PersonButton {
  std::string id;
  std::string letter;
  std::string name;
  std::string blurb;
  bool open = false;
  bool suggested = false;  // the suggestion, while not open
  int kept = 0;
  std::optional<std::string> keptText;  // "{n} kept" when n > 0
  bool seen = false;       // opened before, nothing kept, not open now
  std::string description;  // blurb, then " Suggested next." and " {n} kept."
};

struct BorrowCard {
  GoalPick pick;  // the pick, or the one to create on the first touch
  bool touched = false;  // the flow holds this pick
  bool kept = false;     // counts as kept
  std::string area;
  std::string name;
  std::optional<std::string> caption;
  std::string want;
  std::string measure;   // "{label}: {phrase}"
  std::string evaluate;  // "3 months"
  std::string fitLabel;  // "How much does this fit me? {name}"
  std::string keep;      // "Keep" or "Kept"
};

struct OpenPerson {
  std::string id;
  std::string heading;
  std::string line;
  std::vector<std::string> matches;  // tag words, in the person's order
  std::vector<BorrowCard> cards;
};

struct LineRow {
  std::string lineId;
  std::string key;  // the pick it becomes
  std::string text;
  std::string term;  // "In the next few months"
  std::optional<std::string> error;
};

struct OwnLines {
  std::string line;
  bool empty = true;  // no goal lines at all
  std::vector<LineRow> rows;
  std::vector<BorrowCard> cards;
};

struct BorrowWords {
  std::string groupLabel = "Example people";
  std::string hiddenHeading;  // "Example people for {scorecard}"
  std::string suggested = "Suggested next";
  std::string seen = "Seen";
  std::string matchesLead = "Matches where you said there is room to grow: ";
  std::string wantLabel = "What I want to do";
  std::string fitQuestion = "How much does this fit me?";
  std::array<std::string, 5> fitWords{"Not me", "A little", "Partly", "Mostly", "That is me"};
  std::string ownHeading = "In my own words";
  std::string emptyTitle = "No goal lines yet";
  std::string emptyText =
      "Borrowing from the example people above is enough to start. You can also add goals in your own words any "
      "time from Lumaro.";
  std::string writeLines = "Write goal lines";
  std::string turn = "Turn into a goal";
};

struct BorrowView {
  BorrowWords words;
  std::vector<PersonButton> people;
  std::optional<std::string> suggestion;
  std::optional<OpenPerson> open;
  OwnLines own;
  int nextSeq = 0;  // the seq a pick created now takes
};

BorrowView buildBorrowStep(const Plan& plan, const DateKey& today, const BorrowArgs& args);

// One person opened: their goals found in the library as cards, in their
// order (ids the library does not hold are skipped), and the matches line.
OpenPerson openPerson(const Plan& plan, const DateKey& today, const Persona& person, const BorrowArgs& args,
                      int nextSeq);

// What turning a goal line into a goal gives: the pick to put in the flow, or
// the row's error.
struct LineTurn {
  std::optional<GoalPick> pick;
  std::string error;
};
LineTurn turnGoalLine(const Plan& plan, const DateKey& today, ScorecardId scorecard, const std::string& lineId,
                      int seq);

// The seq of the next pick: after every one the flow holds.
int nextPickSeq(const std::vector<GoalPick>& picks);

// The card of a pick: its words, with the end date today plus its weeks.
BorrowCard goalCardOf(const GoalPick& pick, bool touched, bool kept, const DateKey& today);

}  // namespace lumaro
