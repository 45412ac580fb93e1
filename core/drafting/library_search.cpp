/*
 * Filters the goal library by a free-text query for the library dialog. The query is lower-cased
 * and split on white space. Each word must occur as a substring in a goal's joined, lower-cased
 * text. searchLibrary keeps the goals of one scorecard, and of one area when one is given, and
 * describes each goal's first target in words. When nothing matches, it counts the matches in each
 * other scorecard.
 */
#include "drafting/library_search.h"

#include <cmath>

#include "content/topics.h"
#include "plan/js_lower_case.h"
#include "scoring/calendar.h"
#include "wording/measure_words.h"

namespace lumaro {
namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::vector<std::string> queryWords(std::string_view query) {
  std::vector<std::string> words;
  // Query and goal text both go through jsLowerCase, so case is folded the same way on both sides.
  const std::string lower = jsLowerCase(query);
  std::size_t i = 0;
  while (i < lower.size()) {
    while (i < lower.size() && isSpace(lower[i])) ++i;
    std::size_t end = i;
    while (end < lower.size() && !isSpace(lower[end])) ++end;
    if (end > i) words.push_back(lower.substr(i, end - i));
    i = end;
  }
  return words;
}

std::string goalWords(const LibraryGoal& goal) {
  std::string text = goal.name + " " + goal.want + " " + goal.area;
  // Tag display names are searched, not tag ids, so the words a user sees can find the goal.
  for (const std::string& tag : goal.tags) text += " " + tagDisplayName(tag);
  for (const Measure& measure : goal.measures) text += " " + measure.label;
  return jsLowerCase(text);
}

bool matchesAll(const LibraryGoal& goal, const std::vector<std::string>& words) {
  if (words.empty()) return true;
  const std::string text = goalWords(goal);
  // A substring test, so "drin" matches "drinks".
  for (const std::string& word : words)
    if (text.find(word) == std::string::npos) return false;
  return true;
}

}  // namespace

bool libraryGoalMatches(const LibraryGoal& goal, std::string_view query) {
  return matchesAll(goal, queryWords(query));
}

LibrarySearch searchLibrary(std::string_view query, ScorecardId scorecard, const std::optional<std::string>& area,
                            const DateKey& today) {
  const std::vector<std::string> words = queryWords(query);
  LibrarySearch found;
  for (const LibraryGoal& goal : goalLibrary()) {
    // The area must match exactly, including case.
    if (goal.scorecardId != scorecard || (area && goal.area != *area) || !matchesAll(goal, words)) continue;
    LibraryRow row{&goal, ""};
    if (!goal.measures.empty())
      row.target = measurePhrase(goal.measures.front(), addDays(today, 7 * goal.weeks));
    found.rows.push_back(std::move(row));
  }
  // The other scorecards are counted only when this scorecard has no match.
  if (!found.rows.empty()) return found;
  for (ScorecardId other : kScorecardIds) {
    if (other == scorecard) continue;
    int count = 0;
    // The bool from matchesAll adds 0 or 1.
    for (const LibraryGoal* goal : libraryGoalsOf(other)) count += matchesAll(*goal, words);
    if (count > 0) found.elsewhere.push_back({other, count});
  }
  return found;
}

}  // namespace lumaro
