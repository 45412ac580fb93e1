// What the About me answers say: the five traits of the deeper statements,
// the places with the most room to grow, the style in sentences, and the goal
// lines as a list. Plain functions of the plan's answer maps; Getting
// Started and the borrow step read them too.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "plan/records.h"

namespace lumaro {

enum class TraitLevel { low, middle, high };

struct TraitReading {
  std::string_view trait;        // the trait's key
  std::optional<double> mean;    // of its four usable answers, reversed items turned
  std::optional<TraitLevel> level;
  int answered = 0;              // usable answers (1 to 5)
};

std::string_view nameOf(TraitLevel level);

// The five traits in table order (open, organized, outgoing, warm, steady).
// A trait reads only with all four of its items answered from 1 to 5: above
// 3.5 is high, below 2.5 low, anything between (both ends included) middle.
std::vector<TraitReading> readTraits(const OrderedMap<double>& personality);

// Deeper statements answered at all, whatever the number: the count the
// disclosure, the panel and the hub show.
int deeperAnswered(const OrderedMap<double>& personality);
inline constexpr int kDeeperStatements = 20;

// Up to three tags of the statements of the given scorecards (all four when
// none are given) whose answers average lowest; ties keep the order in which
// the tags first occur in the statement table; unanswered tags take no part.
std::vector<std::string_view> focusTags(const OrderedMap<double>& assessment, std::span<const ScorecardId> scorecards = {});

// The statements of one scorecard whose answer is a number.
int statementsAnswered(const OrderedMap<double>& assessment, ScorecardId scorecard);

// One sentence per answered style question, in question order: the middle
// one at 0, else the low or high pair's firm sentence from 10 away, its
// leaning one nearer.
std::vector<std::string_view> styleSentences(const OrderedMap<double>& style);

struct GoalLine {
  std::string id;    // short-1 ... long-4
  std::string text;  // trimmed, never empty
  std::string_view term;  // "short" or "long"
};

inline constexpr std::string_view kGoalLineKeys[] = {"short-1", "short-2", "short-3", "short-4",
                                                    "long-1",  "long-2",  "long-3",  "long-4"};

// The filled lines, short-term first, each in key order.
std::vector<GoalLine> goalLinesOf(const std::optional<OrderedMap<std::string>>& goalLines);

// How many boxes a list of four shows: one empty box past the last filled
// line, two at least and four at most. `texts` holds the four lines in order.
int goalLineBoxes(std::span<const std::string> texts);

// The mood of the reflection: a number from 1 to 5, rounded, else none.
std::optional<int> moodOf(const OrderedMap<Answer>& reflection);

// The value a map holds under a key, or null.
template <typename V>
const V* answerOf(const OrderedMap<V>& answers, std::string_view key) {
  for (const auto& [k, v] : answers)
    if (k == key) return &v;
  return nullptr;
}

}  // namespace lumaro
