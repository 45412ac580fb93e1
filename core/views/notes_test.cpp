/*
 * Tests the Me Notes builder, the entry check and the worrying-words match against a fixed
 * Wednesday. Entries start with only an id, a date and a creation time, and each case then sets
 * the mood, goal or link it needs. This shows how each part of a stored entry becomes what the
 * page shows.
 */
#include "views/notes.h"

#include <gtest/gtest.h>

#include "content/worrying_words.h"
#include "views/view_fixture.h"

namespace lumaro {
namespace {

using namespace views_fixture;

const DateKey kToday = "2026-12-16";  // a Wednesday

// The text is built from the id so entries are easy to tell apart; mood, goal and link start
// empty.
JournalEntry entry(std::string id, DateKey date, Time createdAt) {
  JournalEntry e;
  e.id = std::move(id);
  e.date = std::move(date);
  e.text = "Entry " + e.id;
  e.createdAt = createdAt;
  return e;
}

NotesView notesOf(const Plan& plan) {
  Scored scored(plan);
  return buildNotes(scored.plan, scored.index, kToday, {});
}

// j2 and j4 share today, so they sort by createdAt, 9 before 5. The 14th has no entries and so no
// day. The 13th is three days back and shows its weekday, Sunday.
TEST(Notes, DaysNewestFirstWithTheLaterEntryFirst) {
  Plan plan;
  plan.journal = {entry("j1", "2026-12-13", 10), entry("j2", "2026-12-16", 5), entry("j3", "2026-12-15", 7),
                  entry("j4", "2026-12-16", 9)};
  const NotesView view = notesOf(plan);
  EXPECT_EQ(view.todayLine, "Today, December 16, 2026");
  EXPECT_EQ(view.entryCount, 4);
  ASSERT_EQ(view.days.size(), 3u);
  struct Day {
    const char* heading;
    const char* beside;
    std::vector<std::string> ids;
  } const expected[] = {
      {"December 16, 2026", "Today", {"j4", "j2"}},
      {"December 15, 2026", "Yesterday", {"j3"}},
      {"December 13, 2026", "Sunday", {"j1"}},
  };
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(view.days[i].heading, expected[i].heading);
    EXPECT_EQ(view.days[i].beside, expected[i].beside);
    std::vector<std::string> ids;
    for (const NotesEntry& e : view.days[i].entries) ids.push_back(e.id);
    EXPECT_EQ(ids, expected[i].ids);
  }
}

// The 17th is tomorrow but gets its weekday, because only today and yesterday get relative words.
TEST(Notes, AFutureDayShowsItsWeekday) {
  Plan plan;
  plan.journal = {entry("j1", "2026-12-17", 1)};
  EXPECT_EQ(notesOf(plan).days[0].beside, "Thursday");
}

// All three entries share today, so they come out by createdAt from high to low: bare (3), gone
// (2), then full (1).
TEST(Notes, MoodGoalAndLinkOfAnEntry) {
  Plan plan;
  plan.goals = {goal("g1"), goal("g2", ScorecardId::money, 1, GoalState::done)};
  JournalEntry full = entry("j1", kToday, 1);
  full.mood = 4;
  full.goalId = "g2";
  full.link = "example.com/article";
  JournalEntry gone = entry("j2", kToday, 2);
  gone.goalId = "removed";
  gone.link = "mailto:me@example.com";
  gone.mood = 1;
  JournalEntry bare = entry("j3", kToday, 3);
  plan.journal = {full, gone, bare};
  const NotesView view = notesOf(plan);
  const auto& entries = view.days[0].entries;
  ASSERT_EQ(entries.size(), 3u);

  // An entry with nothing set gets the "none" face and empty drafts for the editor.
  const NotesEntry& b = entries[0];
  EXPECT_FALSE(b.mood);
  EXPECT_EQ(b.moodFace, "none");
  EXPECT_EQ(b.moodWord, "");
  EXPECT_FALSE(b.goal);
  EXPECT_FALSE(b.link);
  EXPECT_FALSE(b.plainLink);
  EXPECT_EQ(b.draftGoalId, "");
  EXPECT_EQ(b.draftLink, "");

  // Mood 1 gives the off face and Rough. The mailto link fails the rule and stays as text, and the
  // missing goal leaves no chip.
  const NotesEntry& g = entries[1];
  EXPECT_EQ(g.moodFace, "off");
  EXPECT_EQ(g.moodWord, "Rough");
  EXPECT_FALSE(g.goal) << "a goal id that names no goal shows no chip";
  EXPECT_FALSE(g.link);
  EXPECT_EQ(g.plainLink, "mailto:me@example.com") << "a stored link that does not pass stays text";

  const NotesEntry& f = entries[2];
  EXPECT_EQ(f.mood, 4);
  EXPECT_EQ(f.moodFace, "good");
  EXPECT_EQ(f.moodWord, "Good");
  ASSERT_TRUE(f.goal);
  EXPECT_EQ(f.goal->name, "Goal g2");
  EXPECT_FALSE(f.goal->active) << "a done goal still shows, and the editor offers it";
  ASSERT_TRUE(f.link);
  EXPECT_EQ(f.link->href, "https://example.com/article");
  EXPECT_EQ(f.link->label, "example.com/article");
  EXPECT_EQ(f.draftGoalId, "g2");
  EXPECT_EQ(f.draftLink, "example.com/article");
}

// The later goal gets no group, and neither does an empty plan. Healthy comes before money, and h1
// comes before h2 although h2 is listed first.
TEST(Notes, GoalGroupsHoldActiveGoalsByScorecardInRankOrder) {
  Plan plan;
  plan.goals = {goal("m1", ScorecardId::money, 1), goal("h2", ScorecardId::healthy, 2),
                goal("h1", ScorecardId::healthy, 1), goal("later", ScorecardId::people, 1, GoalState::later)};
  const NotesView view = notesOf(plan);
  ASSERT_EQ(view.goalGroups.size(), 2u);
  EXPECT_EQ(view.goalGroups[0].scorecard, "Healthy Me");
  ASSERT_EQ(view.goalGroups[0].goals.size(), 2u);
  EXPECT_EQ(view.goalGroups[0].goals[0].id, "h1");
  EXPECT_EQ(view.goalGroups[0].goals[1].id, "h2");
  EXPECT_EQ(view.goalGroups[1].scorecard, "Money and Me");
  EXPECT_TRUE(notesOf(Plan{}).goalGroups.empty());
}

// An empty or blank link is not a problem, while words that are not a web address are, and so is
// an ftp address. Worrying words match in any capitals.
TEST(JournalEntryCheck, TextLinkAndWorryingWords) {
  struct Case {
    const char* text;
    const char* link;
    bool textProblem;
    bool linkProblem;
    bool worrying;
  } const cases[] = {
      {"A good day", "", false, false, false},
      {"   ", "", true, false, false},
      {"A good day", "example.com/article", false, false, false},
      {"A good day", "   ", false, false, false},
      {"A good day", "not a link", false, true, false},
      {"A good day", "notes", false, true, false},
      {"", "ftp://example.com", true, true, false},
      {"Some days I want to die", "", false, false, true},
      {"Thinking about SELF-HARM again", "", false, false, true},
  };
  for (const Case& c : cases) {
    const JournalEntryCheck check = checkJournalEntry(c.text, c.link);
    EXPECT_EQ(check.text.has_value(), c.textProblem) << c.text;
    EXPECT_EQ(check.link.has_value(), c.linkProblem) << c.link;
    EXPECT_EQ(check.worrying, c.worrying) << c.text;
  }
  EXPECT_EQ(checkJournalEntry("", "").text, "Write a few words first, then save.");
  EXPECT_EQ(checkJournalEntry("x", "nope").link,
            "That is not a web address. Try something like example.com/article, or clear the box.");
}

// Only whole phrases count, so "die" inside "die laughing" does not match.
TEST(WorryingWords, PlainPhrasesInAnyCapitals) {
  EXPECT_FALSE(hasWorryingWords(""));
  EXPECT_FALSE(hasWorryingWords("I could die laughing"));
  EXPECT_TRUE(hasWorryingWords("I CAN'T GO ON like this"));
  EXPECT_TRUE(hasWorryingWords("they'd be better off without me"));
}

}  // namespace
}  // namespace lumaro
