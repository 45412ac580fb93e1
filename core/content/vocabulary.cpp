/*
 * Holds the app's vocabulary in one constant array and serves it either whole or by key.
 * vocabulary() returns a span over the array, so the array's order is the order callers list the
 * terms in. vocabularyTerm scans the same array for an exactly equal key. Every field is a view of
 * a string literal in a constexpr array with static storage, so the returned span and pointers
 * stay valid for the whole run and no call allocates.
 */
#include "content/vocabulary.h"

namespace lumaro {
namespace {

// Each entry gives key, everyday word, classic term, explanation and example, in VocabularyTerm's
// field order. The tests expect exactly these 24 keys in this order, each with a non-empty
// everyday word, classic term and example, and each explanation ending with a full stop. Adding,
// moving or rewording an entry therefore changes what those tests check. Some explanations refer
// to other terms by their everyday words, such as the four named scorecards, so renaming an
// everyday word can leave stale text in another entry.
constexpr VocabularyTerm kTerms[] = {
    {"vision", "My Vision", "Vision", "The life you are working toward, in a sentence or two.",
     "Giving myself a better future"},
    {"mission", "My Mission", "Mission",
     "What you are here to do. Every goal should trace back to it.",
     "To use my gifts to inspire others to achieve great things"},
    {"scorecard", "A Me", "Perspective",
     "One side of your life, with its own goals and its own gauge. There are four.",
     "Healthy Me"},
    {"area", "Area", "Strategic theme", "One part of a scorecard, so related goals sit together.",
     "My Body, My Mind, Feed Me"},
    {"goal", "Goal", "Objective",
     "What you want to do, with a way to measure it and an end date.", "Get regular exercise"},
    {"measure", "How I'll know", "Measure or KPI",
     "The number that tells you how you are doing. If it cannot be measured, it is not yet a "
     "goal.",
     "Days I exercised"},
    {"target", "My target", "Target", "The number you are aiming for.", "4 days per week"},
    {"doing", "What I do", "Leading indicator",
     "Effort you control this week. It moves first, and results follow.", "Days I exercised"},
    {"getting", "What I get", "Lagging indicator",
     "The result that follows your effort. It moves later.", "Resting heart rate"},
    {"action", "Me Action", "Initiative",
     "A step you take toward a goal: a habit you repeat or a one-time task.",
     "30 minutes of cardio"},
    {"why", "My why", "Strategic rationale",
     "The reason this goal matters to you. It comes back when the goal slips.",
     "Healthy mind and body. Live better and longer."},
    {"evaluate", "Evaluate over", "Reporting period",
     "How long you are giving this goal before you judge it. When that time is up, the goal's "
     "page shows what it came to and asks: done, more time, or set aside.",
     "3 months"},
    {"checkin", "Check-in", "Update frequency", "Logging what actually happened. One tap.",
     "2 times per week"},
    {"rank", "Rank", "Weight",
     "How much a goal matters next to your other goals. Rank 1 counts the most in the score.",
     "Rank 1 of 6"},
    {"status", "Face", "Status (red, yellow, green)",
     "Your score shown as a face and a word, so you can read it at a glance.",
     "Great, Good, So-so, Slipping, Off course"},
    {"pace", "Ahead or behind", "Variance to plan",
     "Whether you are on track to reach the target by the end date.", "2 days behind pace"},
    {"summary", "How Am I Doing", "Scorecard",
     "All four scorecards side by side, with your overall score and balance.",
     "The four gauges on Home"},
    {"map", "How it connects", "Strategy map",
     "One picture of how your goals support each other, scorecard by scorecard, up to your "
     "mission.",
     "Sleep eight hours helps Get regular exercise, which helps Finish the certificate"},
    {"smart", "Is it SMART?", "SMART criteria",
     "Five marks of a goal you can keep: Specific, Measurable, Achievable, Relevant and "
     "Time-bound. The goal builder checks them as you type.",
     "Walk 10,000 steps a day, four days a week, until January"},
    {"helps", "Helps", "Cause and effect",
     "One goal moves another. Effort in A Better Me or Healthy Me tends to show up later in Me "
     "and People and Money and Me.",
     "Get regular exercise helps Sleep eight hours"},
    {"balance", "Balance", "Balanced scorecard",
     "All four sides of life kept in view at once, so one does not quietly pay for another. "
     "Robert Kaplan and David Norton built it for companies in 1992; Lumaro writes it for a "
     "person.",
     "Healthy Me and A Better Me are 48 points apart"},
    {"supports", "Supports a Kinfold goal", "Cascading",
     "A goal of your own that moves one of your group's along, so your plan lines up with the "
     "plan you share. Robert Kaplan and David Norton call it cascading. The link stays in your "
     "plan; the group sees nothing of it.",
     "Read before bed supports the book club's Finish the month's book"},
    {"weAction", "We Action", "Initiative",
     "A step a Kinfold takes toward one of its goals, with the name of whoever is on it, or "
     "Anyone. Robert Kaplan and David Norton call these initiatives: the work that moves a "
     "measure. Everyone in the plan sees who does what.",
     "Book the room for the meeting: Kim, by Oct 30"},
    {"task", "Me Do", "Task",
     "A to-do with a reason: what it is for and what happens if you skip it.",
     "Order crib for baby"},
};

}  // namespace

// The array converts to a span covering all 24 entries. The span stays valid because it views
// static storage.
std::span<const VocabularyTerm> vocabulary() { return kTerms; }

// A linear scan over 24 entries, comparing keys exactly and case-sensitively, so "weaction" finds
// nothing. The first equal key wins, so a later entry with a duplicate key could never be reached.
const VocabularyTerm* vocabularyTerm(std::string_view key) {
  for (const VocabularyTerm& term : kTerms)
    if (term.key == key) return &term;
  // Reached for unknown keys and for the empty key, because no entry has an empty key.
  return nullptr;
}

}  // namespace lumaro
