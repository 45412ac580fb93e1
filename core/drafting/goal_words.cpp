#include "drafting/goal_words.h"

#include <algorithm>
#include <vector>

#include "drafting/sentence_numbers.h"
#include "drafting/word_scan.h"
#include "plan/js_text.h"
#include "store/store_text.h"

namespace lumaro {
namespace {

using namespace drafting;

// Only single words are listed: the numbers up to twenty and the tens.
constexpr std::string_view kNumberWords[] = {
    "zero",    "one",      "two",      "three",     "four",     "five",    "six",     "seven",
    "eight",   "nine",     "ten",      "eleven",    "twelve",   "thirteen", "fourteen", "fifteen",
    "sixteen", "seventeen", "eighteen", "nineteen", "twenty",   "thirty",  "forty",   "fifty",
    "sixty",   "seventy",  "eighty",   "ninety"};

// Short month forms are included so a "by" or "in" before "jun" or "sept" counts as a time phrase.
constexpr std::string_view kMonths[] = {
    "january", "february", "march", "april", "may", "june", "july", "august", "september", "october",
    "november", "december", "jan", "feb", "mar", "apr", "jun", "jul", "aug", "sep", "sept", "oct", "nov", "dec"};

template <std::size_t N>
bool listed(std::string_view word, const std::string_view (&list)[N]) {
  return std::find(std::begin(list), std::end(list), word) != std::end(list);
}

// Commas are dropped before isBareNumber, so "10,000" counts. Spelled numbers are matched against
// the word as given.
bool isNumberish(std::string_view word) {
  std::string digits;
  for (char c : word)
    if (c != ',') digits.push_back(c);
  return isBareNumber(digits) || listed(word, kNumberWords);
}

bool startsWithPhrase(std::string_view text, std::string_view phrase) { return phraseAt(text, 0, phrase); }

// The phrases a one-time goal starts with; "#" stands for a number.
bool startsOneTime(std::string_view t) {
  for (std::string_view verb : {"finish", "complete", "pass", "book", "buy", "sign up", "join", "launch", "publish",
                                "apply", "graduate", "renew", "schedule", "organise", "organize", "clean out",
                                "clear out", "declutter", "host", "set up", "update", "file", "become", "fix",
                                "visit", "climb", "travel", "pay off"})
    if (startsWithPhrase(t, verb)) return true;
  struct Lead {
    std::string_view verb;
    std::initializer_list<std::string_view> next;
  };
  static const Lead kLeads[] = {
      {"move", {"to", "into", "out"}},
      {"plan", {"a", "an", "my", "our", "the"}},
      {"write", {"a", "an", "my", "the"}},
      {"write down", {"a", "an", "my", "the"}},
      {"write up", {"a", "an", "my", "the"}},
      {"write out", {"a", "an", "my", "the"}},
      {"build", {"a", "an", "my", "the"}},
      {"get", {"a", "an", "my", "the", "promoted", "married", "certified", "licensed", "hired", "organized"}},
      {"take", {"a", "an", "my", "the", "#"}},
      {"run", {"a", "an", "my", "the"}},
      {"make", {"a", "an", "my", "the"}},
      {"create", {"a", "an", "my", "the"}},
      {"open", {"a", "an", "my"}},
      {"earn", {"a", "an", "my", "the"}},
      {"learn", {"to", "how"}},
      {"start", {"a", "an", "my"}},
      {"find", {"a", "an", "my"}},
      {"paint", {"the", "my"}},
      {"ask", {"for", "a", "an", "my", "someone", "#"}},
      {"have", {"a", "an", "the"}},
      {"go on", {"a", "an", "the", "my"}},
  };
  for (const Lead& lead : kLeads) {
    // The verb must be followed by a space, so "planting" never matches "plan".
    if (t.compare(0, lead.verb.size(), lead.verb) != 0 || t.size() <= lead.verb.size() ||
        t[lead.verb.size()] != ' ')
      continue;
    const std::size_t at = lead.verb.size() + 1;
    for (std::string_view next : lead.next)
      if (next == "#" ? at < t.size() && isDigit(t[at]) : phraseAt(t, at, next)) return true;
  }
  return false;
}

// Where the first clause of the name ends at a mark: ";", ":" (not in a
// time), a comma not before a digit, or ". ".
std::size_t clauseBreak(std::string_view lower) {
  for (std::size_t at = 0; at < lower.size(); ++at) {
    const char c = lower[at];
    const bool clock = c == ':' && at > 0 && isDigit(lower[at - 1]) && at + 1 < lower.size() && isDigit(lower[at + 1]);
    if ((c == ';' || c == ':') && !clock) return at;
    if (c == ',') {
      std::size_t next = at + 1;
      while (next < lower.size() && lower[next] == ' ') ++next;
      if (next >= lower.size() || !isDigit(lower[next])) return at;
    }
    if (c == '.' && at + 1 < lower.size() && lower[at + 1] == ' ') return at;
  }
  return lower.size();
}

bool monthOrDigitAt(std::string_view lower, std::size_t at) {
  if (at < lower.size() && isDigit(lower[at])) return true;
  for (std::string_view month : kMonths)
    if (phraseAt(lower, at, month)) return true;
  return false;
}

// Reason and limit phrases always mark a break. "by" breaks only before a month, a digit or a time
// word, so "Read by the window" stays whole while "by the end" cuts. "in" breaks only before a
// month or digit. Each scan stops once it passes the earliest break found.
std::size_t phraseBreak(std::string_view lower) {
  std::size_t best = lower.size();
  for (std::string_view phrase : {"so that", "so i", "because", "since", "in order", "before", "until", "till",
                                  "within"})
    if (std::size_t at = findPhrase(lower, phrase); at != npos) best = std::min(best, at);
  for (std::size_t at = findPhrase(lower, "by"); at != npos && at < best; at = findPhrase(lower, "by", at + 1)) {
    // next is the first character after "by "; a "by" not followed by a space is skipped.
    const std::size_t next = at + 3;
    if (at + 2 >= lower.size() || lower[at + 2] != ' ') continue;
    bool time = monthOrDigitAt(lower, next);
    for (std::string_view word : {"today", "tomorrow", "tonight", "next", "this", "the end", "end", "christmas",
                                  "new year", "spring", "summer", "fall", "autumn", "winter", "noon", "midnight",
                                  "monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"})
      time = time || phraseAt(lower, next, word);
    if (time) best = std::min(best, at);
  }
  // "in" needs a space on both sides, so it never cuts at the very start; "in 3 weeks" cuts, "in
  // the morning" does not.
  for (std::size_t at = findPhrase(lower, "in"); at != npos && at < best; at = findPhrase(lower, "in", at + 1))
    if (at > 0 && lower[at - 1] == ' ' && at + 2 < lower.size() && lower[at + 2] == ' ' &&
        monthOrDigitAt(lower, at + 3))
      best = std::min(best, at);
  return best;
}

// Where the first measure phrase starts: "from 5", "at least 3", "for 20",
// "10 minutes", "$5", "20%", "once", "every", "a day".
std::size_t measureBreak(std::string_view lower) {
  // The offset lambda takes each piece's pointer distance from lower, so it relies on splitSpaces
  // returning views into lower. The loop stops at the first piece that starts a measure, so the
  // earliest match wins. For example, "Walk the dog twice a day" breaks at "twice".
  std::size_t best = lower.size();
  std::vector<std::string_view> pieces = splitSpaces(lower);
  auto offset = [&](std::size_t i) { return static_cast<std::size_t>(pieces[i].data() - lower.data()); };
  for (std::size_t i = 0; i < pieces.size() && offset(i) < best; ++i) {
    const std::string_view w = bareWord(pieces[i]);
    const std::string_view next = i + 1 < pieces.size() ? bareWord(pieces[i + 1]) : std::string_view();
    const std::string_view third = i + 2 < pieces.size() ? bareWord(pieces[i + 2]) : std::string_view();
    bool starts = false;
    if (w == "from" && isNumberish(next)) starts = true;
    if (w == "for" && (isNumberish(next) || isOneOf(next, {"a", "an", "half"}))) starts = true;
    if (isOneOf(w, {"under", "below", "max"}) && isNumberish(next)) starts = true;
    if (((w == "at" && isOneOf(next, {"least", "most"})) || (isOneOf(w, {"less", "fewer", "more"}) && next == "than")) &&
        isNumberish(third))
      starts = true;
    if (isOneOf(w, {"no", "not"}) && next == "more" && i + 3 < pieces.size() && third == "than" &&
        isNumberish(bareWord(pieces[i + 3])))
      starts = true;
    // A number counts here only when the next word is a unit of a known kind, not none or other.
    if (isNumberish(w) && unitKindOf(unitWord(next)) != UnitKind::none &&
        unitKindOf(unitWord(next)) != UnitKind::other)
      starts = true;
    if (!pieces[i].empty() && pieces[i][0] == '$' && pieces[i].size() > 1 && isDigit(pieces[i][1])) starts = true;
    // Percent is caught in one piece ("20%") or across two ("20 percent", "20 %").
    if (isNumberish(withoutEndMarks(w)) && pieces[i].find('%') != npos) starts = true;
    if (isNumberish(w) && (next == "percent" || (!next.empty() && next[0] == '%'))) starts = true;
    if (isOneOf(w, {"once", "twice", "every", "each", "per", "daily", "weekly", "nightly"})) starts = true;
    if (isOneOf(w, {"a", "an"}) && isOneOf(next, {"day", "week", "month", "night"})) starts = true;
    if (starts) best = offset(i);
  }
  return best;
}

// Words that should not end a name. Numbers count too, so "Run 5" trims to "Run".
bool isFiller(std::string_view word) {
  return isOneOf(word, {"a",    "an",  "the",  "my",    "to",  "for", "of",  "at",    "in",  "on",
                        "with", "and", "or",   "by",    "from", "than", "is", "me",   "about", "least",
                        "per",  "every", "each", "i",   "so",  "that", "more", "no",  "under", "over"}) ||
         isNumberish(word);
}

// Cutting before one of these words keeps a phrase whole. They are prepositions, articles,
// conjunctions, numbers, and words over four letters ending in "ing" other than the listed nouns.
bool isNaturalBreak(std::string_view word) {
  static constexpr std::string_view kBreaks[] = {
      "about",  "above",   "across",  "after",   "against", "along",   "among",   "around",  "at",     "before",
      "behind", "below",   "beneath", "beside",  "between", "beyond",  "by",      "despite", "down",   "during",
      "except", "for",     "from",    "in",      "inside",  "into",    "like",    "near",    "of",     "off",
      "on",     "onto",    "out",     "outside", "over",    "past",    "since",   "through", "to",     "toward",
      "towards", "under",  "until",   "up",      "upon",    "with",    "within",  "without", "a",      "an",
      "the",    "and",     "or",      "but",     "nor",     "so",      "yet",     "because", "while",  "when",
      "if",     "although", "though", "unless"};
  if (listed(word, kBreaks) || isNumberish(word)) return true;
  static constexpr std::string_view kNotIng[] = {"evening", "morning",  "thing",    "something", "anything",
                                                 "nothing", "everything", "spring", "string",    "wedding",
                                                 "building", "ceiling", "clothing", "meeting"};
  return word.size() > 4 && word.substr(word.size() - 3) == "ing" && !listed(word, kNotIng);
}

std::vector<std::string> wordsOf(std::string_view text) {
  std::vector<std::string> words;
  for (std::string_view piece : splitSpaces(text)) words.emplace_back(piece);
  return words;
}

std::string lowerWord(std::string_view word) { return lowerAscii(bareWord(word)); }

void trimFiller(std::vector<std::string>& words) {
  while (!words.empty() && (isFiller(lowerWord(words.back())) || bareWord(words.back()).empty())) words.pop_back();
}

std::string joined(const std::vector<std::string>& words) {
  std::string out;
  for (const std::string& w : words) {
    if (!out.empty()) out += ' ';
    out += w;
  }
  return out;
}

// A word needs no lower-case letter and at least two capitals, so "NASA" counts but "5K" does not.
bool isAllCapitals(std::string_view word) {
  int letters = 0;
  for (char c : word) {
    if (isLower(c)) return false;
    if (isUpper(c)) ++letters;
  }
  return letters >= 2;
}

// The first letter lower-cased, unless the word is "I", "I'm" or an acronym.
std::string softened(std::string_view text) {
  std::string out(text);
  const std::string_view first = text.substr(0, text.find(' '));
  if (first == "I" || first.starts_with("I'") || isAllCapitals(first)) return out;
  if (!out.empty() && isUpper(out[0])) out[0] = static_cast<char>(out[0] - 'A' + 'a');
  return out;
}

std::string cutTo(std::string_view text, std::size_t at) { return trimmedText(text.substr(0, at)); }

}  // namespace

bool isOneTimeGoal(std::string_view normalised) {
  std::string_view t = trimText(normalised);
  // "finally" plus its space is eight characters; the length check leaves something to test after
  // skipping them.
  if (startsWithPhrase(t, "finally") && t.size() > 8) t = t.substr(8);
  return startsOneTime(t);
}

bool isFeelingGoal(std::string_view t) {
  if (holdsAnyPhrase(t, {"feel", "feeling", "enjoy"})) return true;
  for (std::string_view state : {"happier", "calmer", "kinder", "more confident", "more patient", "less stressed",
                                 "less anxious", "more present"})
    if (holdsPhrase(t, "be " + std::string(state))) return true;
  return false;
}

std::string feelingLabel(std::string_view t) {
  struct Label {
    std::initializer_list<std::string_view> parts;
    std::string_view label;
  };
  static const Label kLabels[] = {
      {{"calm", "stress", "anxious", "anxiety", "relax", "peace"}, "How calm I feel"},
      {{"rest", "sleep", "tired"}, "How rested I feel"},
      {{"energ"}, "How much energy I have"},
      {{"happ", "joy"}, "How happy I feel"},
      {{"confiden"}, "How confident I feel"},
      {{"connect", "close", "lonely", "loved"}, "How connected I feel"},
      {{"focus"}, "How focused I feel"},
      {{"money", "secure", "financ"}, "How secure I feel about money"},
      {{"strong", "fit", "health"}, "How strong I feel"},
  };
  for (const Label& label : kLabels)
    for (std::string_view part : label.parts)
      if (t.find(part) != npos) return std::string(label.label);
  return "How I feel about it";
}

std::optional<std::string> pleasedWithPhrase(std::string_view t) {
  for (std::string_view feeling : {"pleased", "happy", "satisfied", "content"}) {
    const std::string lead = std::string(feeling) + " with my ";
    // The search is for "pleased with my" without its trailing space. start then lands on "my", so
    // "happy with my savings by June" yields "my savings". A phrase of more than four words moves
    // on to the next feeling.
    std::size_t at = findPhrase(t, lead.substr(0, lead.size() - 1));
    if (at == npos) continue;
    const std::size_t start = at + lead.size() - 3;  // keeps "my"
    std::size_t end = t.size();
    for (std::string_view stop : {" by ", " every ", " each "})
      if (std::size_t found = t.find(stop, start); found != npos) end = std::min(end, found);
    const std::string phrase = trimmedText(t.substr(start, end - start));
    if (!phrase.empty() && splitSpaces(phrase).size() <= 4) return phrase;
  }
  return std::nullopt;
}

std::string goalName(std::string_view cleaned) {
  std::string text = trimmedText(cleaned);
  if (text.empty()) return std::string(kNewGoalName);
  std::string lower = lowerAscii(text);
  // "have no more than 3 drinks" drops "have " so the name starts at the limit phrase.
  for (std::string_view limit : {"no more than", "not more than", "at most", "fewer than", "less than", "under"})
    if (lower.starts_with("have ") && phraseAt(lower, 5, limit)) {
      text = text.substr(5);
      lower = lower.substr(5);
      break;
    }
  // The earlier of the two breaks wins.
  const std::size_t clause = std::min(clauseBreak(lower), phraseBreak(lower));
  std::vector<std::string> words = wordsOf(cutTo(text, clause));
  trimFiller(words);
  if (words.size() > 6) {
    // A long name is cut before its first measure phrase, unless that would
    // leave no name at all ("No more than 3 drinks a week").
    const std::string kept = joined(words);
    // If every word before the measure phrase is filler, before ends up empty and the longer name
    // is kept.
    std::vector<std::string> before = wordsOf(cutTo(kept, std::min(measureBreak(lowerAscii(kept)), kept.size())));
    trimFiller(before);
    if (!before.empty()) words = std::move(before);
  }
  if (words.size() > 6) {
    // The search starts at the third word, so the first two words are always kept.
    for (std::size_t i = 2; i < words.size(); ++i)
      if (isOneOf(lowerWord(words[i]), {"who", "whose", "which", "that", "because", "while", "when", "if", "unless",
                                        "though", "although", "where", "since", "until"})) {
        words.resize(i);
        break;
      }
  }
  if (words.size() > 6) {
    std::size_t keep = 6;
    // This takes the latest natural break from the seventh word back to the third and cuts before
    // it, keeping six words when none is found.
    for (std::size_t k = 6; k >= 2; --k)
      if (isNaturalBreak(lowerWord(words[k]))) {
        keep = k;
        break;
      }
    words.resize(keep);
  }
  trimFiller(words);
  // After each word is cut to kNameWordLength, words are dropped from the end while the UTF-16
  // length exceeds kNameLength, never below two words.
  for (std::string& w : words) w = cutToLength(w, kNameWordLength);
  while (words.size() > 2 && utf16Length(joined(words)) > kNameLength) words.pop_back();
  if (words.empty()) return std::string(kNewGoalName);
  // A lone word becomes "Sleep more" when the original second word is a comparative like "more".
  // Otherwise it becomes "Work on sleep".
  if (words.size() == 1) {
    std::vector<std::string> all = wordsOf(text);
    const std::string second = all.size() > 1 ? lowerWord(all[1]) : "";
    if (isOneOf(second, {"more", "less", "better", "earlier", "longer", "faster", "often", "daily", "again"}))
      return capitalised(words[0]) + " " + second;
    return "Work on " + softened(words[0]);
  }
  return capitalised(joined(words));
}

std::string goalWant(std::string_view cleaned) {
  const std::string text = trimmedText(cleaned);
  if (text.empty()) return "";
  if (text.find(' ') == npos) return "I want to work on " + softened(text) + ".";
  const std::string first = lowerWord(text.substr(0, text.find(' ')));
  if (first == "i" || first.starts_with("i'")) return capitalised(text) + ".";
  if (isOneOf(first, {"more", "less", "fewer", "better", "a", "an", "the", "my", "some", "no", "enough"}))
    return "I want " + softened(text) + ".";
  return "I want to " + softened(text) + ".";
}

}  // namespace lumaro
