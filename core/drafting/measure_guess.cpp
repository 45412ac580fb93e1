/*
 * Guesses a Measure from a sentence and the numbers already found in it, each carrying a value,
 * unit, unit kind, period and its begin and end offsets in the text. guessMeasure tries readers in
 * a fixed order: from-to readings, percent feelings, limits, counts, amounts, other units, times
 * per period, and last bare "every day" habits. The first reader that returns a guess wins, so
 * earlier readers shadow later ones for the same sentence. Most readers walk the numbers in order
 * and stop at the first that fits. Monthly numbers become weekly targets, and in this file only
 * everyPeriod marks its guess soft.
 */
#include "drafting/measure_guess.h"

#include <algorithm>
#include <cmath>

#include "drafting/word_scan.h"

namespace lumaro {
namespace {

using namespace drafting;

// Leaves label and start at their defaults; callers that need a start set it on the result.
Measure measureOf(MeasureKind kind, MeasureRole role, std::string unit, Period period, double target) {
  Measure m;
  m.kind = kind;
  m.role = role;
  m.unit = std::move(unit);
  m.period = period;
  m.target = target;
  return m;
}

MeasureGuess guessOf(Measure measure) {
  MeasureGuess guess;
  guess.measure = std::move(measure);
  return guess;
}

// Anything but a day word, including a month or no period at all, maps to a weekly period.
Period periodOf(const SentenceNumber& n) { return n.period == PeriodWord::day ? Period::day : Period::week; }

// The number as a weekly target when its period is a month.
double weeklyTarget(const SentenceNumber& n) {
  // Day and week values pass through unchanged, so a per-day number stays a per-day target
  // alongside periodOf's day.
  return n.period == PeriodWord::month ? weeklyFromMonthly(n.value) : n.value;
}

// The unit the topic of the text suggests, for a number that names none.
std::string topicUnit(std::string_view text) {
  // Topics are checked in this order and the first hit wins: "spend less on wine" gets "drinks",
  // because the drinks list comes before money.
  if (holdsAnyPhrase(text, {"alcohol", "beer", "wine", "soda", "drink", "drinks", "drinking", "cocktail", "cocktails"}))
    return "drinks";
  if (holdsAnyPhrase(text, {"dollar", "dollars", "money", "spend", "spending"})) return "dollars";
  if (holdsAnyPhrase(text, {"screen", "tv", "television", "phone", "scroll", "scrolling", "social media", "gaming"}))
    return "minutes";
  if (holdsPhrase(text, "coffee")) return "cups";
  if (holdsPhrase(text, "heart rate")) return "bpm";
  return "";
}

bool isPlainWord(std::string_view word) {
  return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return isLower(c) || c == '-'; });
}

// The words of the text before `at`, without marks around them.
std::vector<std::string_view> wordsBefore(std::string_view text, std::size_t at) {
  std::vector<std::string_view> words;
  for (std::string_view piece : splitSpaces(text.substr(0, at))) words.push_back(bareWord(piece));
  return words;
}

std::vector<std::string_view> wordsAfter(std::string_view text, std::size_t at) {
  std::vector<std::string_view> words;
  for (std::string_view piece : splitSpaces(text.substr(at))) words.push_back(bareWord(piece));
  return words;
}

// Compares the last phrase.size() words; a phrase longer than the word list never matches.
bool endsWithWords(const std::vector<std::string_view>& words, std::initializer_list<std::string_view> phrase) {
  if (words.size() < phrase.size()) return false;
  return std::equal(phrase.begin(), phrase.end(), words.end() - static_cast<std::ptrdiff_t>(phrase.size()));
}

// from A [unit] [down|up|all the way] to B
std::optional<MeasureGuess> fromTo(std::string_view text, const std::vector<SentenceNumber>& numbers) {
  for (std::size_t i = 0; i + 1 < numbers.size(); ++i) {
    const SentenceNumber& a = numbers[i];
    const SentenceNumber& b = numbers[i + 1];
    if (!endsWithWords(wordsBefore(text, a.begin), {"from"}) || a.value == b.value) continue;
    std::vector<std::string_view> between = splitSpaces(text.substr(a.end, b.begin - a.end));
    if (between.empty() || between.back() != "to") continue;
    between.pop_back();
    if (endsWithWords(between, {"all", "the", "way"})) between.resize(between.size() - 3);
    else if (!between.empty() && isOneOf(between.back(), {"down", "up"})) between.pop_back();
    // After the optional words are removed, at most one plain word, read as a unit, may stay
    // between the numbers; otherwise this pair is skipped.
    if (between.size() > 1 || (between.size() == 1 && !isPlainWord(between[0]))) continue;
    // The second number's unit is preferred, then the first's, then the sentence's topic.
    std::string unit = !b.unit.empty() ? b.unit : !a.unit.empty() ? a.unit : topicUnit(text);
    // Count and span units are cleared, so such a reading is guessed without a unit.
    if (UnitKind kind = unitKindOf(unit); kind == UnitKind::count || kind == UnitKind::span) unit.clear();
    MeasureGuess guess = guessOf(measureOf(MeasureKind::moveNumber, MeasureRole::getting, unit, Period::week, b.value));
    guess.measure.start = a.value;
    return guess;
  }
  return std::nullopt;
}

// 80 percent happy, 60 percent satisfied
std::optional<MeasureGuess> percentFeeling(std::string_view text, const std::vector<SentenceNumber>& numbers) {
  // Besides a "percent" unit, the first word after the number must be "percent" and the next one a
  // feeling word.
  for (const SentenceNumber& n : numbers) {
    if (n.unit != "percent") continue;
    std::vector<std::string_view> after = wordsAfter(text, n.end);
    if (after.size() < 2 || after[0] != "percent" ||
        !isOneOf(after[1], {"pleased", "happy", "satisfied", "content", "okay", "good"}))
      continue;
    // Rounds to the nearest multiple of 20 and keeps it within 20 to 100: 70 gives floor(4) × 20 =
    // 80, 90 gives 100, 5 gives 0 and is raised to 20, 150 gives 160 and is cut to 100.
    const double target = std::clamp(std::floor(n.value / 20 + 0.5) * 20, 20.0, 100.0);
    return guessOf(measureOf(MeasureKind::howItFeels, MeasureRole::getting, "rating", Period::week, target));
  }
  return std::nullopt;
}

// limit() never takes a word in this list as the unit of the number that follows it.
bool isLimitWord(std::string_view word) {
  return isOneOf(word, {"limit", "limiting", "limited", "keep",  "keeping", "cut",  "cutting", "have", "having",
                        "want",  "eat",      "drink",   "spend", "watch",   "use",  "buy",     "make", "under",
                        "below", "down",     "back",    "than",  "more",    "no",   "not",     "most", "at",
                        "maximum", "max",    "less",    "fewer", "only",    "just", "to"});
}

// The index of `opener` within the four words before the last `closers`
// words, or npos: "keep [my phone time] under", "limit [drinks] to".
std::size_t openerBefore(const std::vector<std::string_view>& words, std::size_t closers,
                         std::initializer_list<std::string_view> openers) {
  // At least one word must come before the closers.
  if (words.size() < closers + 1) return npos;
  const std::size_t last = words.size() - closers;  // the first closer
  for (std::size_t between = 0; between <= 4 && between < last; ++between) {
    const std::size_t j = last - 1 - between;
    if (isOneOf(words[j], openers)) return j;
  }
  return npos;
}

struct LimitMatch {
  bool found = false;
  std::string thing;
};

// A limit word before the number: "no more than 3", "keep drinks to 4".
LimitMatch limitBefore(const std::vector<std::string_view>& words, bool onlyCounts) {
  LimitMatch match;
  for (auto phrase : {std::initializer_list<std::string_view>{"no", "more", "than"},
                      {"not", "more", "than"},
                      {"at", "most"},
                      {"a", "maximum", "of"},
                      {"maximum", "of"},
                      {"max", "of"},
                      {"max"},
                      {"under"},
                      {"below"},
                      {"less", "than"},
                      {"fewer", "than"}})
    if (endsWithWords(words, phrase)) match.found = true;
  // "only" and "just" count only when the sentence holds a cutting word, so "only 2 beers" alone
  // is not a limit.
  if (onlyCounts && (endsWithWords(words, {"only"}) || endsWithWords(words, {"just"}))) match.found = true;
  // limit … to, keep … to|under|below|at, cut … to|down to|back to
  std::size_t opener = npos, closers = 1;
  if (endsWithWords(words, {"to"})) opener = openerBefore(words, 1, {"limit", "limited", "limiting"});
  if (opener == npos && !words.empty() && isOneOf(words.back(), {"to", "under", "below", "at"}))
    opener = openerBefore(words, 1, {"keep", "keeping"});
  // "down to" and "back to" use two closers so that "down" or "back" stays out of the thing.
  if (opener == npos && (endsWithWords(words, {"down", "to"}) || endsWithWords(words, {"back", "to"}))) {
    opener = openerBefore(words, 2, {"cut", "cutting"});
    closers = 2;
  }
  if (opener == npos && endsWithWords(words, {"to"})) opener = openerBefore(words, 1, {"cut", "cutting"});
  if (opener == npos) return match;
  match.found = true;
  if (!isOneOf(words[opener], {"limit", "keep", "cut", "cutting"})) return match;
  std::size_t first = opener + 1;
  const std::size_t stop = words.size() - closers;
  // "cut back on sugar to" skips "back" and then "on", leaving "sugar" as the thing.
  if (first < stop && isOneOf(words[first], {"my", "the", "down", "back"})) ++first;
  // "cut back on sugar", "cut down on takeout": the thing is what follows "on".
  if (first < stop && words[first] == "on" && isOneOf(words[first - 1], {"down", "back"})) ++first;
  // A thing is kept only when one to four words name it; a longer span leaves a limit with no
  // thing.
  if (first < stop && stop - first <= 4) {
    for (std::size_t i = first; i < stop; ++i) {
      if (!match.thing.empty()) match.thing += ' ';
      match.thing += words[i];
    }
  }
  return match;
}

// "3 or fewer", "2 drinks max", "4 a week tops".
bool limitAfter(const std::vector<std::string_view>& after) {
  for (std::size_t skip = 0; skip <= 2 && skip < after.size(); ++skip) {
    const std::string_view w = after[skip];
    const std::string_view next = skip + 1 < after.size() ? after[skip + 1] : std::string_view();
    if (w == "or" && isOneOf(next, {"fewer", "less", "under"})) return true;
    if (w == "at" && next == "most") return true;
    if (w == "max" || w == "tops") return true;
  }
  return false;
}

// limit, cut, less, fewer, reduce, stop or quit, in any of their forms.
bool holdsCuttingWord(std::string_view text) {
  for (std::string_view piece : splitSpaces(text)) {
    const std::string_view word = bareWord(piece);
    for (std::string_view stem : {"limit", "cut", "less", "fewer", "reduce", "stop", "quit"}) {
      if (word.substr(0, stem.size()) != stem) continue;
      if (isOneOf(word.substr(stem.size()), {"", "s", "d", "ed", "ing", "ting", "ped", "ping"})) return true;
    }
  }
  return false;
}

// Each number is tested for limit words before it, then after it. The first number that has them
// becomes the limit.
std::optional<MeasureGuess> limit(std::string_view text, const std::vector<SentenceNumber>& numbers) {
  const bool onlyCounts = holdsCuttingWord(text);
  for (const SentenceNumber& n : numbers) {
    std::vector<std::string_view> before = wordsBefore(text, n.begin);
    LimitMatch match = limitBefore(before, onlyCounts);
    if (!match.found) {
      std::vector<std::string_view> after = wordsAfter(text, n.end);
      // A first piece that bareWord reduced to nothing is dropped, so the three-word window starts
      // at a real word.
      if (!after.empty() && after[0] == "") after.erase(after.begin());
      match.found = limitAfter(after);
    }
    if (!match.found) continue;
    // A span unit is dropped. The unit then falls back to a plain, non-limit word right before the
    // number (unless it is a count or span), then to the topic, and finally to "times".
    std::string unit = unitKindOf(n.unit) == UnitKind::span ? "" : n.unit;
    if (unit.empty() && !before.empty() && isPlainWord(before.back()) && !isLimitWord(before.back())) {
      std::string word = unitWord(before.back());
      if (UnitKind kind = unitKindOf(word); kind != UnitKind::count && kind != UnitKind::span) unit = word;
    }
    if (unit.empty()) unit = topicUnit(text);
    if (unit.empty()) unit = "times";
    MeasureGuess guess = guessOf(measureOf(MeasureKind::stayUnder, MeasureRole::doing, unit, periodOf(n), weeklyTarget(n)));
    guess.thing = std::move(match.thing);
    return guess;
  }
  return std::nullopt;
}

// A day unit with no period is skipped. A day unit with a period ignores that period: its value is
// capped at 7 per week, so "10 days a month" becomes 7 per week.
std::optional<MeasureGuess> countOf(const std::vector<SentenceNumber>& numbers) {
  for (const SentenceNumber& n : numbers) {
    if (n.unitKind != UnitKind::count || (!n.period && isDayUnit(n.unit))) continue;
    if (isDayUnit(n.unit)) {
      const double target = std::min(7.0, n.value);
      // A zero count ends the whole reader without trying later numbers, and guessMeasure goes on
      // to amounts.
      if (target == 0) return std::nullopt;
      return guessOf(measureOf(MeasureKind::howOften, MeasureRole::doing, n.unit, Period::week, target));
    }
    if (n.value == 0) return std::nullopt;
    return guessOf(measureOf(MeasureKind::howOften, MeasureRole::doing, n.unit, periodOf(n), weeklyTarget(n)));
  }
  return std::nullopt;
}

std::optional<MeasureGuess> amountOf(std::string_view text, const std::vector<SentenceNumber>& numbers) {
  for (const SentenceNumber& n : numbers) {
    if (n.unitKind != UnitKind::amount || !(n.value > 0)) continue;
    // Dollars without a period are read as savings: a moveNumber from 0 up to the amount, the
    // shape that isSavingsGuess recognizes.
    if (n.unit == "dollars" && !n.period) {
      MeasureGuess guess = guessOf(measureOf(MeasureKind::moveNumber, MeasureRole::getting, n.unit, Period::week, n.value));
      guess.measure.start = 0;
      return guess;
    }
    // Without its own period, a daily-style unit is per day, and so are hours about sleep or at
    // least 6 (8 hours gives per day, 3 hours with no sleep word gives per week).
    Period period = Period::week;
    if (n.period) period = periodOf(n);
    else if (isOneOf(n.unit, {"minutes", "steps", "glasses", "cups", "pages", "push-ups", "pushups", "sit-ups",
                              "situps", "squats"}))
      period = Period::day;
    else if (n.unit == "hours" && (holdsAnyPhrase(text, {"sleep", "asleep", "in bed"}) || n.value >= 6))
      period = Period::day;
    return guessOf(measureOf(MeasureKind::howMuch, MeasureRole::doing, n.unit, period, weeklyTarget(n)));
  }
  return std::nullopt;
}

// With a period, the number becomes a habit count; without one, a value of 2 or more becomes a
// reading from 0. The first such number decides, and a value below 2 ends the reader with none.
std::optional<MeasureGuess> otherUnit(const std::vector<SentenceNumber>& numbers) {
  for (const SentenceNumber& n : numbers) {
    if (n.unitKind != UnitKind::other || !(n.value > 0)) continue;
    if (n.period)
      return guessOf(measureOf(MeasureKind::howOften, MeasureRole::doing, n.unit, periodOf(n), weeklyTarget(n)));
    if (n.value >= 2) {
      MeasureGuess guess = guessOf(measureOf(MeasureKind::moveNumber, MeasureRole::getting, n.unit, Period::week, n.value));
      guess.measure.start = 0;
      return guess;
    }
    return std::nullopt;
  }
  return std::nullopt;
}

// Only a unitless number from 1 to 50 followed by a period word qualifies, and it is counted in
// "times".
std::optional<MeasureGuess> timesPerPeriod(const std::vector<SentenceNumber>& numbers) {
  for (const SentenceNumber& n : numbers)
    if (n.unitKind == UnitKind::none && n.value >= 1 && n.value <= 50 && n.periodAfter)
      return guessOf(measureOf(MeasureKind::howOften, MeasureRole::doing, "times", periodOf(n), weeklyTarget(n)));
  return std::nullopt;
}

// "every day", "each morning", "weekly": a habit without a number.
std::optional<MeasureGuess> everyPeriod(std::string_view text) {
  std::size_t first = npos;
  std::string_view found;
  auto consider = [&](std::size_t at, std::string_view word) {
    if (at != npos && at < first) first = at, found = word;
  };
  for (std::string_view lead : {"every ", "each "})
    for (std::string_view word : {"day", "night", "morning", "evening", "week", "weekend"})
      consider(findPhrase(text, std::string(lead) + std::string(word)), word);
  for (std::string_view word : {"daily", "nightly", "weekly"}) consider(findPhrase(text, word), word);
  if (first == npos) return std::nullopt;
  MeasureGuess guess;
  guess.soft = true;
  if (isOneOf(found, {"week", "weekly", "weekend"}))
    guess.measure = measureOf(MeasureKind::howOften, MeasureRole::doing, "times", Period::week, 1);
  else
    guess.measure = measureOf(MeasureKind::howOften, MeasureRole::doing,
                              found == "night" || found == "nightly" ? "nights"
                              : found == "morning"                   ? "mornings"
                              : found == "evening"                   ? "evenings"
                                                                     : "days",
                              Period::week, 7);
  return guess;
}

}  // namespace

// True only for a dollar moveNumber starting at exactly 0, the shape amountOf builds for dollars
// without a period.
bool isSavingsGuess(const Measure& m) {
  return m.kind == MeasureKind::moveNumber && m.unit == "dollars" && m.start && *m.start == 0;
}

// The first reader to return a guess wins; everyPeriod runs last and can still find a habit when
// no number fits any reader.
std::optional<MeasureGuess> guessMeasure(std::string_view text, const std::vector<SentenceNumber>& numbers) {
  if (auto guess = fromTo(text, numbers)) return guess;
  if (auto guess = percentFeeling(text, numbers)) return guess;
  if (auto guess = limit(text, numbers)) return guess;
  if (auto guess = countOf(numbers)) return guess;
  if (auto guess = amountOf(text, numbers)) return guess;
  if (auto guess = otherUnit(numbers)) return guess;
  if (auto guess = timesPerPeriod(numbers)) return guess;
  return everyPeriod(text);
}

}  // namespace lumaro
