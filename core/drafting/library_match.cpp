/*
 * Turns lower-case text into word stems and scores every goal of the library against a sentence's
 * stems. A static index, built on first use, holds each library goal's name, first measure's label
 * and want as stem lists, and counts how many goals each stem occurs in. libraryFits reads that
 * index, weighs each shared stem by its rarity and by the field it sits in, adds points for topic
 * tags, and works out how much of the goal's want the sentence covers. labelFits compares a
 * label's stems with given stems, leaving out the unit's stems.
 */
#include "drafting/library_match.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "drafting/sentence_text.h"
#include "drafting/word_scan.h"

namespace lumaro {
namespace {

using namespace drafting;

// The transparent comparator std::less<> lets contains() look up a string_view without building a
// std::string.
const std::set<std::string_view, std::less<>>& stopWords() {
  static const std::set<std::string_view, std::less<>> words = {
      "i",      "me",     "my",     "we",      "our",     "you",    "your",   "a",      "an",    "the",
      "to",     "of",     "for",    "in",      "on",      "at",     "by",     "with",   "and",   "or",
      "but",    "so",     "that",   "this",    "it",      "is",     "am",     "are",    "be",    "been",
      "do",     "does",   "did",    "get",     "got",     "have",   "has",    "had",    "make",  "keep",
      "take",   "go",     "want",   "would",   "like",    "need",   "will",   "can",    "more",  "less",
      "least",  "most",   "every",  "each",    "per",     "than",   "then",   "from",   "into",  "out",
      "up",     "down",   "no",     "not",     "one",     "two",    "three",  "four",   "five",  "six",
      "seven",  "eight",  "nine",   "ten",     "day",     "days",   "week",   "weeks",  "month", "months",
      "year",   "time",   "times",  "number",  "dollar",  "dollars", "minute", "minutes", "hour", "hours",
      "thing",  "things", "some",   "any",     "all",     "just",   "really", "very",   "much",  "many",
      "about",  "over",   "under",  "within",  "first",   "next",   "new"};
  return words;
}

bool endsWith(std::string_view s, std::string_view end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

bool isVowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

// Endings come off in a fixed order, plural first, so "readings" becomes "reading" and then
// "read"; "stories" becomes "story" and "running" becomes "runn" and then "run".
std::string stem(std::string word) {
  if (word.size() > 4 && endsWith(word, "ies")) word.replace(word.size() - 3, 3, "y");
  else if (word.size() > 3 && endsWith(word, "s") && !endsWith(word, "ss")) word.pop_back();
  if (word.size() > 5 && endsWith(word, "ly")) word.resize(word.size() - 2);
  if (word.size() > 5 && endsWith(word, "ing")) word.resize(word.size() - 3);
  else if (word.size() > 4 && endsWith(word, "ed")) word.resize(word.size() - 2);
  if (word.size() > 3 && endsWith(word, "e")) word.pop_back();
  // A doubled last consonant is cut to one, so "runn" and "run" give the same stem; doubled vowels
  // stay.
  if (word.size() > 3 && word.back() == word[word.size() - 2] && !isVowel(word.back())) word.pop_back();
  return word;
}

// A linear search, used both to keep stem lists free of repeats and to test whether a field holds
// a stem.
bool holds(const std::vector<std::string>& stems, std::string_view stem) {
  return std::find(stems.begin(), stems.end(), stem) != stems.end();
}

// One library goal as the stems of its name, its headline's label and its want.
struct IndexedGoal {
  // Points into the goals returned by goalLibrary().
  const LibraryGoal* goal;
  std::vector<std::string> name, label, want;
};

struct LibraryIndex {
  std::vector<IndexedGoal> goals;
  std::map<std::string, int, std::less<>> frequency;  // goals each stem occurs in
};

std::vector<std::string> stemsOf(std::string_view text) { return wordStems(normaliseText(text)); }

LibraryIndex buildIndex() {
  LibraryIndex index;
  for (const LibraryGoal& goal : goalLibrary()) {
    // Only the first measure's label is indexed; a goal with no measures gets an empty label list.
    IndexedGoal indexed{&goal, stemsOf(goal.name),
                        goal.measures.empty() ? std::vector<std::string>{} : stemsOf(goal.measures[0].label),
                        stemsOf(goal.want)};
    // Going through a set makes a stem that appears in several fields of one goal count that goal
    // only once.
    std::set<std::string> all(indexed.name.begin(), indexed.name.end());
    all.insert(indexed.label.begin(), indexed.label.end());
    all.insert(indexed.want.begin(), indexed.want.end());
    for (const std::string& s : all) ++index.frequency[s];
    index.goals.push_back(std::move(indexed));
  }
  return index;
}

// Built on first use and never changed after.
const LibraryIndex& libraryIndex() {
  // A function-local static is built once, on the first call, and C++ makes that first build
  // thread-safe.
  static const LibraryIndex index = buildIndex();
  return index;
}

}  // namespace

// Every character that isLower rejects is a break, so upper-case letters, digits and punctuation
// split words and callers must lower-case first. Each stem is kept once, in first-seen order:
// "walked and walking" gives "walk" only once.
std::vector<std::string> wordStems(std::string_view lower) {
  std::vector<std::string> stems;
  std::size_t at = 0;
  while (at < lower.size()) {
    while (at < lower.size() && !isLower(lower[at])) ++at;
    std::size_t end = at;
    while (end < lower.size() && isLower(lower[end])) ++end;
    std::string_view word = lower.substr(at, end - at);
    at = end;
    if (word.size() < 3 || stopWords().contains(word)) continue;
    std::string s = stem(std::string(word));
    if (!holds(stems, s)) stems.push_back(std::move(s));
  }
  return stems;
}

std::vector<LibraryFit> libraryFits(const std::vector<std::string>& sentenceStems,
                                    const std::vector<TopicMatch>& topics) {
  const LibraryIndex& index = libraryIndex();
  std::vector<LibraryFit> fits;
  fits.reserve(index.goals.size());
  for (const IndexedGoal& indexed : index.goals) {
    LibraryFit fit{indexed.goal};
    for (const std::string& s : sentenceStems) {
      auto found = index.frequency.find(s);
      if (found == index.frequency.end()) continue;
      // A stem the library never uses adds nothing. One found in 4 goals has rarity 1/sqrt(4) =
      // 0.5, and one found in a single goal has rarity 1.
      const double rarity = 1 / std::sqrt(static_cast<double>(found->second));
      // Only the highest field counts: a name hit weighs 3, a label hit 2 and a want hit 1. A stem
      // in 4 goals that sits in this goal's name adds 1.5.
      if (holds(indexed.name, s)) fit.words += 3 * rarity;
      else if (holds(indexed.label, s)) fit.words += 2 * rarity;
      else if (holds(indexed.want, s)) fit.words += rarity;
    }
    double tags = 0;
    // The goal's first tag is worth 2 and the others 1, added once for each matching topic that
    // carries the tag.
    for (std::size_t i = 0; i < indexed.goal->tags.size(); ++i)
      for (const TopicMatch& topic : topics)
        if (topic.rule->tag == indexed.goal->tags[i]) tags += i == 0 ? 2 : 1;
    fit.score = fit.words + tags;
    // When the want has no stems, cover stays 0. With want stems {walk, daili} and "walk" in the
    // sentence, cover is 0.5.
    if (!indexed.want.empty()) {
      int shared = 0;
      for (const std::string& s : indexed.want) shared += holds(sentenceStems, s) ? 1 : 0;
      fit.cover = static_cast<double>(shared) / static_cast<double>(indexed.want.size());
    }
    fits.push_back(fit);
  }
  return fits;
}

// With label "Glasses of water" and unit "glasses", the unit's stem is left out and only "water"
// counts. The label fits when the stems hold it. A label whose stems all belong to the unit has
// total 0 and fits.
bool labelFits(std::string_view label, std::string_view unit, const std::vector<std::string>& stems) {
  const std::vector<std::string> unitStems = stemsOf(unit);
  int total = 0, shared = 0;
  for (const std::string& s : stemsOf(label)) {
    if (holds(unitStems, s)) continue;
    ++total;
    if (holds(stems, s)) ++shared;
  }
  return 2 * shared >= total;
}

}  // namespace lumaro
