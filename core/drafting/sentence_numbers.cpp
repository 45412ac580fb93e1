/*
 * Finds the numbers of a normalised sentence and what each one counts. sentenceNumbers first
 * blanks clock times, am/pm hours, years, ordinals and month days with spaces, so positions still
 * match the normalised text. It then scans the blanked copy for standalone numbers and reads up to
 * three following words through readUnit and unitWord. It also attaches a period phrase found in
 * the unblanked text. The fixed unit lists drive both unit spelling and unitKindOf, and niceNumber
 * and weeklyFromMonthly round targets.
 */
#include "drafting/sentence_numbers.h"

#include <algorithm>
#include <cmath>

#include "drafting/word_scan.h"

namespace lumaro {
namespace {

using namespace drafting;

struct Alias {
  std::string_view word, unit;
};
// aliasOf maps a left-hand word to its unit; isAliasTarget lets targets such as "people" and
// "pounds", which are on no unit list, stand as units unchanged.
constexpr Alias kAliases[] = {
    {"min", "minutes"},     {"mins", "minutes"},       {"minute", "minutes"},     {"hr", "hours"},
    {"hrs", "hours"},       {"hour", "hours"},         {"kilometer", "km"},       {"kilometers", "km"},
    {"kilometre", "km"},    {"kilometres", "km"},      {"kms", "km"},             {"oz", "ounces"},
    {"lb", "pounds"},       {"lbs", "pounds"},         {"rep", "reps"},           {"time", "times"},
    {"person", "people"},
};

// The amount, count and span lists together make the listed units, and unitKindOf checks them in
// that order.
constexpr std::string_view kAmountUnits[] = {"minutes", "hours",   "steps",    "miles", "km",      "pages",
                                             "glasses", "cups",    "dollars",  "words", "liters",  "ounces",
                                             "servings", "laps",   "reps",     "push-ups", "pushups", "sit-ups",
                                             "situps",  "squats",  "bottles"};
constexpr std::string_view kCountUnits[] = {"times",      "days",     "nights",   "mornings", "evenings",
                                            "afternoons", "weekends", "sessions", "workouts"};
constexpr std::string_view kDayUnits[] = {"days", "nights", "mornings", "evenings", "afternoons", "weekends"};
constexpr std::string_view kSpanUnits[] = {"weeks", "months", "years", "percent"};

// readUnit stops collecting at the first of these; only a, an, per, each, every and the -ly period
// words also mark that a period follows.
constexpr std::string_view kUnitStopWords[] = {
    "a",      "an",      "the",    "per",     "each",    "every",   "or",      "and",     "in",     "on",
    "at",     "for",     "to",     "by",      "of",      "with",    "from",    "day",     "week",   "month",
    "daily",  "weekly",  "nightly", "monthly", "i",      "my",      "is",      "so",      "max",    "total",
    "this",   "that",    "before", "until",   "instead", "than",    "as",      "but",     "then",   "when",
    "if",     "it",      "most",   "more",    "less",    "some",    "any",     "all",     "other",  "others",
    "who",    "which",   "while",  "during",  "after",   "around",  "about",   "between", "into",   "onto",
    "over",   "out",     "off",    "up",      "down",    "not",     "no",      "yes",     "also",   "too",
    "again",  "already", "still",  "just",    "only",    "now",     "here",    "there",   "will",   "would",
    "can",    "could",   "should", "am",      "are",     "was",     "be",      "been",    "do",     "does",
    "did",    "have",    "has",    "had",     "get",     "go",      "we",      "you",     "he",     "she",
    "they",   "me",      "him",    "her",     "them",    "our",     "your",    "their",   "its",    "these",
    "those",  "such",    "both",   "either",  "neither", "because", "since",   "although", "though", "unless",
    "whether", "how",    "what",   "why",     "where",   "straight", "least"};

// Dropped from the collected words only when none of them is a listed unit, so "3 healthy meals"
// gives "meals".
constexpr std::string_view kSkippedAdjectives[] = {
    "new",  "more",    "extra", "good",  "different", "full",  "whole", "small", "big",    "long",
    "short", "healthy", "quiet", "close", "old",       "real",  "solid", "great", "nice",   "other",
    "top",  "first",   "simple"};

// Exact, case-sensitive linear search.
template <std::size_t N>
bool listed(std::string_view word, const std::string_view (&list)[N]) {
  return std::find(std::begin(list), std::end(list), word) != std::end(list);
}

bool endsWith(std::string_view s, std::string_view end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

bool isVowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

// Ending tests only: "sugary" matches "ary", so in "3 sugary drinks" the second word is taken as
// the unit.
bool adjectiveLike(std::string_view word) {
  for (std::string_view ending : {"ary", "ory", "ed", "ful", "ous", "ive", "less", "able", "ible", "ier", "est"})
    if (endsWith(word, ending)) return true;
  return false;
}

// A word with no alias comes back unchanged.
std::string_view aliasOf(std::string_view word) {
  for (const Alias& alias : kAliases)
    if (alias.word == word) return alias.unit;
  return word;
}

bool isListedUnit(std::string_view word) {
  return listed(word, kAmountUnits) || listed(word, kCountUnits) || listed(word, kSpanUnits);
}

// "class" gives "classes", "box" "boxes" and "story" "stories"; "day" becomes "days" because a
// vowel precedes the y, and a word already ending in s, such as "steps", is returned as is.
std::string plural(std::string_view word) {
  std::string out(word);
  if (endsWith(word, "ss") || endsWith(word, "sh") || endsWith(word, "ch") || endsWith(word, "x") ||
      endsWith(word, "z"))
    out += "es";
  else if (endsWith(word, "s")) return out;
  else if (word.size() > 1 && word.back() == 'y' && !isVowel(word[word.size() - 2]))
    out.replace(out.size() - 1, 1, "ies");
  else
    out += "s";
  return out;
}

// Blanks [begin, end) with spaces, keeping every other place where it is.
void blank(std::string& text, std::size_t begin, std::size_t end) {
  // Keeping the length lets positions found in the blanked copy stand for positions in the
  // normalised text, which SentenceNumber.begin and end refer to.
  std::fill(text.begin() + static_cast<std::ptrdiff_t>(begin), text.begin() + static_cast<std::ptrdiff_t>(end), ' ');
}

// True at the start of the text or after a non-word character.
bool startsWord(std::string_view text, std::size_t at) { return at == 0 || !isWordChar(text[at - 1]); }

// `word` at `at`, glued to what is before it or not, and ending a word.
bool gluedAt(std::string_view text, std::size_t at, std::string_view word) {
  // Nothing before `at` is checked, so "pm" matches in "7pm"; the character after must end the
  // text or be a non-word character, so "amount" is not "am".
  const std::size_t end = at + word.size();
  return text.compare(at, word.size(), word) == 0 && (end >= text.size() || !isWordChar(text[end]));
}

bool meridiemAt(std::string_view text, std::size_t at) { return gluedAt(text, at, "am") || gluedAt(text, at, "pm"); }

// Returns 1 or 0; a trailing dot is removed first so "sept." and "dec." match.
int monthWord(std::string_view word) {
  static constexpr std::string_view kMonths[] = {
      "january", "february", "march", "april", "may", "june", "july", "august", "september", "october",
      "november", "december", "jan", "feb", "mar", "apr", "jun", "jul", "aug", "sep", "sept", "oct", "nov", "dec"};
  if (!word.empty() && word.back() == '.') word.remove_suffix(1);
  return listed(word, kMonths) ? 1 : 0;
}

// Clock times, hours with am or pm, years, ordinals and month days: numbers
// that are not amounts.
std::string withoutDates(std::string_view normalised) {
  // Blanks go into a copy; the month pass below still splits the original, so it is not affected
  // by blanks from the first pass.
  std::string text(normalised);
  for (std::size_t at = 0; at < text.size(); ++at) {
    // Only digit runs that start a word are tried, so the 2 in "v2" is left for sentenceNumbers to
    // drop as glued.
    if (!isDigit(text[at]) || !startsWord(text, at)) continue;
    std::size_t end = at;
    while (end < text.size() && isDigit(text[end])) ++end;
    const std::size_t digits = end - at;
    // 7:30, 7:30pm, 7:30 pm
    if (digits <= 2 && end + 2 < text.size() && text[end] == ':' && isDigit(text[end + 1]) &&
        isDigit(text[end + 2])) {
      std::size_t stop = end + 3;
      const std::size_t meridiem = stop < text.size() && text[stop] == ' ' ? stop + 1 : stop;
      if (meridiemAt(text, meridiem)) stop = meridiem + 2;
      blank(text, at, stop);
      at = stop;
      continue;
    }
    // 7pm, 7 am
    const std::size_t meridiem = end < text.size() && text[end] == ' ' ? end + 1 : end;
    // "6am" and "7 am" are blanked with their suffix; `at` moves to the last letter so the loop's
    // step lands past it.
    if (digits <= 2 && meridiemAt(text, meridiem)) {
      blank(text, at, meridiem + 2);
      at = meridiem + 1;
      continue;
    }
    // 3rd, 21st
    if (gluedAt(text, end, "st") || gluedAt(text, end, "nd") || gluedAt(text, end, "rd") || gluedAt(text, end, "th")) {
      blank(text, at, end + 2);
      at = end + 1;
      continue;
    }
    // 1999, 2026, unless they count steps, dollars, words or minutes
    if (digits == 4 && (text.compare(at, 2, "19") == 0 || text.compare(at, 2, "20") == 0) &&
        (end >= text.size() || !isWordChar(text[end]))) {
      bool counted = false;
      if (end < text.size() && text[end] == ' ')
        for (std::string_view unit : {"steps", "dollars", "words", "minutes"})
          counted = counted || phraseAt(text, end + 1, unit);
      if (!counted) blank(text, at, end);
    }
    // The loop's step then moves past the non-digit that ended the run.
    at = end;
  }
  // june 5, sept. 12
  std::vector<std::string_view> pieces = splitSpaces(normalised);
  for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
    if (!monthWord(pieces[i])) continue;
    std::string_view day = withoutEndMarks(pieces[i + 1]);
    // Only one- or two-digit bare numbers count as a day, so a four-digit number after a month is
    // not blanked here.
    if (day.empty() || day.size() > 2 || !isBareNumber(day)) continue;
    const std::size_t begin = static_cast<std::size_t>(pieces[i].data() - normalised.data());
    const std::size_t stop = static_cast<std::size_t>(day.data() - normalised.data()) + day.size();
    blank(text, begin, stop);
  }
  return text;
}

// The unit of the words after a number (see unitWord).
void readUnit(std::string_view after, SentenceNumber& number) {
  std::vector<std::string_view> collected;
  bool periodStop = false;
  std::vector<std::string_view> pieces = splitSpaces(after);
  for (std::size_t k = 0; k < pieces.size() && k < 4; ++k) {
    std::string_view word = withoutEndMarks(pieces[k]);
    const bool marked = word.size() != pieces[k].size();
    if (word.empty() || !std::all_of(word.begin(), word.end(), [](char c) { return isLower(c) || c == '-'; }))
      break;
    if (listed(word, kUnitStopWords)) {
      // Records whether the stop word opens a period phrase, which later decides which collected
      // word is picked.
      periodStop = isOneOf(word, {"a", "an", "per", "each", "every", "daily", "weekly", "nightly", "monthly"});
      break;
    }
    if (collected.size() == 3) break;
    collected.push_back(word);
    if (marked) break;
  }
  // The first collected word that is a listed unit after aliasing wins: "8 oz of water" gives
  // "ounces".
  for (std::string_view word : collected) {
    std::string unit = unitWord(word);
    if (isListedUnit(unit)) {
      number.unitKind = unitKindOf(unit);
      number.unit = std::move(unit);
      return;
    }
  }
  std::erase_if(collected, [](std::string_view word) { return listed(word, kSkippedAdjectives); });
  // "walk 3 more" collects nothing, since "more" is a stop word, and the number keeps an empty
  // unit.
  if (collected.empty()) return;
  // Before a period phrase the last word is taken as the noun: "3 family dinners a week" gives
  // "dinners". Otherwise the first word is taken, unless it looks like an adjective and a second
  // word follows.
  std::string_view pick = periodStop                                         ? collected.back()
                          : collected.size() >= 2 && adjectiveLike(collected[0]) ? collected[1]
                                                                                 : collected[0];
  number.unit = unitWord(pick);
  number.unitKind = unitKindOf(number.unit);
}

// `at` is an offset into the normalised text.
struct PeriodPhrase {
  std::size_t at;
  PeriodWord period;
};

// The period a phrase at `at` names: "a day", "every week", "monthly".
std::optional<PeriodWord> periodPhraseAt(std::string_view text, std::size_t at) {
  static constexpr std::pair<std::string_view, PeriodWord> kAfterLead[] = {
      {"day", PeriodWord::day},   {"night", PeriodWord::day},    {"morning", PeriodWord::day},
      {"evening", PeriodWord::day}, {"week", PeriodWord::week}, {"weekend", PeriodWord::week},
      {"month", PeriodWord::month}};
  static constexpr std::pair<std::string_view, PeriodWord> kAlone[] = {
      {"daily", PeriodWord::day}, {"nightly", PeriodWord::day}, {"weekly", PeriodWord::week},
      {"monthly", PeriodWord::month}};
  // Each lead must be followed by a day, week or month word: "every morning" is daily, "a weekend"
  // weekly.
  for (std::string_view lead : {"a ", "an ", "per ", "each ", "every "}) {
    if (text.compare(at, lead.size(), lead) != 0) continue;
    for (auto [word, period] : kAfterLead)
      if (phraseAt(text, at + lead.size(), word)) return period;
  }
  for (auto [word, period] : kAlone)
    if (phraseAt(text, at, word)) return period;
  return std::nullopt;
}

// Tried at every lowercase word start in text order, so the result is sorted by position.
std::vector<PeriodPhrase> periodPhrases(std::string_view text) {
  std::vector<PeriodPhrase> found;
  for (std::size_t at = 0; at < text.size(); ++at)
    if (isLower(text[at]) && startsWord(text, at))
      if (auto period = periodPhraseAt(text, at)) found.push_back({at, *period});
  return found;
}

bool isAliasTarget(std::string_view word) {
  for (const Alias& alias : kAliases)
    if (alias.unit == word) return true;
  return false;
}

}  // namespace

// Taken letter by letter, making a word plural would turn km into "kms" and
// people into "peoples"; listed units and alias targets are units already.
std::string unitWord(std::string_view word) {
  std::string_view alias = aliasOf(word);
  // Listed units and alias targets return here unchanged, so "km" and "people" are never
  // pluralised.
  if (alias != word || isListedUnit(word) || isAliasTarget(word)) return std::string(alias);
  // "y" counts as a vowel, so only a word with neither, like "bpm", stays as written rather than
  // becoming "bpms".
  if (std::none_of(word.begin(), word.end(), [](char c) { return isVowel(c) || c == 'y'; }))
    return std::string(word);
  // The plural goes through the alias table once more.
  return std::string(aliasOf(plural(word)));
}

UnitKind unitKindOf(std::string_view unit) {
  if (unit.empty()) return UnitKind::none;
  if (listed(unit, kAmountUnits)) return UnitKind::amount;
  if (listed(unit, kCountUnits)) return UnitKind::count;
  if (listed(unit, kSpanUnits)) return UnitKind::span;
  // Any non-empty unlisted unit, such as "drinks", is other.
  return UnitKind::other;
}

bool isDayUnit(std::string_view unit) { return listed(unit, kDayUnits); }

double niceNumber(double x) {
  // The test !(x > 0) also sends NaN to 0.
  if (!(x > 0)) return 0;
  // Halves round up: floor(2.5 + 0.5) is 3.
  auto round = [](double v) { return std::floor(v + 0.5); };
  // Worked values: 0.1 gives round(0.4)/4 = 0, raised to 0.25; 12 gives round(2.4)*5 = 10; 131.6
  // gives round(5.264)*25 = 125; 99 gives round(19.8)*5 = 100, so a value can round up into the
  // next band.
  if (x < 1) return std::max(0.25, round(x * 4) / 4);
  if (x < 10) return round(x);
  if (x < 100) return round(x / 5) * 5;
  if (x < 1000) return round(x / 25) * 25;
  return round(x / 100) * 100;
}

// 200 a month gives nice(50) = 50 a week; 2 a month gives nice(0.5) = 0.5, raised to 1.
double weeklyFromMonthly(double n) { return std::max(1.0, niceNumber(n / 4)); }

std::optional<PeriodWord> periodPhraseFrom(std::string_view normalised, std::size_t from) {
  // Rebuilds the whole phrase list on every call.
  for (const PeriodPhrase& phrase : periodPhrases(normalised))
    if (phrase.at >= from) return phrase.period;
  return std::nullopt;
}

std::vector<SentenceNumber> sentenceNumbers(std::string_view normalised) {
  const std::string text = withoutDates(normalised);
  // Numbers are read from the blanked copy but period phrases from the unblanked normalised text,
  // so a phrase beside a blanked time still counts.
  const std::vector<PeriodPhrase> periods = periodPhrases(normalised);
  std::vector<SentenceNumber> numbers;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (!isDigit(text[at])) continue;
    // A digit right after a word character or dot does not start a number. A number followed at
    // once by word characters or dots is also dropped. Either way the scan jumps past the whole
    // run.
    const bool glued = at > 0 && (isWordChar(text[at - 1]) || text[at - 1] == '.');
    const std::size_t length = numberLengthAt(text, at);
    const std::size_t end = at + length;
    std::size_t skip = end;
    while (skip < text.size() && (isWordChar(text[skip]) || text[skip] == '.')) ++skip;
    if (glued || skip != end) {
      // skip - 1 because the loop's ++at then lands just past the run.
      at = skip - 1;
      continue;
    }
    SentenceNumber number;
    number.value = numberValue(std::string_view(text).substr(at, length));
    number.begin = at;
    number.end = end;
    // Set before the finiteness check so a skipped value still advances the scan.
    at = end - 1;
    // Values that numberValue returns as infinite or NaN are dropped.
    if (!std::isfinite(number.value)) continue;
    readUnit(std::string_view(text).substr(end), number);
    // The first phrase starting at or after the number's end wins: in "swim 2 times a day" the 2
    // takes "a day".
    for (const PeriodPhrase& phrase : periods)
      if (phrase.at >= end) {
        number.period = phrase.period;
        number.periodAfter = true;
        break;
      }
    // With no phrase after it, the number takes the first phrase in the text and periodAfter stays
    // false: in "every week, run 3 miles" the 3 is weekly.
    if (!number.period && !periods.empty()) number.period = periods.front().period;
    numbers.push_back(std::move(number));
  }
  return numbers;
}

}  // namespace lumaro
