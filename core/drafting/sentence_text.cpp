#include "drafting/sentence_text.h"

#include <array>
#include <cstdint>

#include "drafting/word_scan.h"
#include "plan/json_number.h"
#include "plan/js_text.h"
#include "store/store_text.h"

namespace lumaro::drafting {
namespace {

// The byte length of the white-space character at `at` (JavaScript's \s), or 0.
std::size_t spaceAt(std::string_view s, std::size_t at) {
  const auto b = static_cast<unsigned char>(s[at]);
  // ASCII space and tab through carriage return are one byte each; U+00A0 is the two bytes C2 A0.
  if (b == ' ' || (b >= 0x09 && b <= 0x0D)) return 1;
  if (b == 0xC2 && at + 1 < s.size() && static_cast<unsigned char>(s[at + 1]) == 0xA0) return 2;
  // Every remaining form is three bytes, so at least two more bytes must exist before they are
  // read.
  if (at + 2 >= s.size()) return 0;
  const auto b1 = static_cast<unsigned char>(s[at + 1]);
  const auto b2 = static_cast<unsigned char>(s[at + 2]);
  if (b == 0xE1 && b1 == 0x9A && b2 == 0x80) return 3;                  // U+1680
  // This covers U+2000 through U+200A, U+2028, U+2029 and U+202F.
  if (b == 0xE2 && b1 == 0x80 && (b2 <= 0x8A || b2 == 0xA8 || b2 == 0xA9 || b2 == 0xAF)) return 3;
  if (b == 0xE2 && b1 == 0x81 && b2 == 0x9F) return 3;                  // U+205F
  if (b == 0xE3 && b1 == 0x80 && b2 == 0x80) return 3;                  // U+3000
  if (b == 0xEF && b1 == 0xBB && b2 == 0xBF) return 3;                  // U+FEFF
  return 0;
}

// U+2018 and U+2019, the curly single quotes.
bool curlySingleQuoteAt(std::string_view s, std::size_t at) {
  // The bounds test comes first, so a short tail reads nothing past the end.
  return at + 2 < s.size() && static_cast<unsigned char>(s[at]) == 0xE2 &&
         static_cast<unsigned char>(s[at + 1]) == 0x80 &&
         (static_cast<unsigned char>(s[at + 2]) == 0x98 || static_cast<unsigned char>(s[at + 2]) == 0x99);
}

// U+201C and U+201D, the curly double quotes.
bool curlyDoubleQuoteAt(std::string_view s, std::size_t at) {
  return at + 2 < s.size() && static_cast<unsigned char>(s[at]) == 0xE2 &&
         static_cast<unsigned char>(s[at + 1]) == 0x80 &&
         (static_cast<unsigned char>(s[at + 2]) == 0x9C || static_cast<unsigned char>(s[at + 2]) == 0x9D);
}

// Straight or curly quotes and spaces at the start.
std::string_view withoutLeadingQuotes(std::string_view s) {
  while (!s.empty()) {
    // A curly single quote is not tested here, because collapsedText has already turned it into a
    // straight one before cleanSentence calls this.
    if (s[0] == '"' || s[0] == '\'' || s[0] == ' ') s.remove_prefix(1);
    else if (curlyDoubleQuoteAt(s, 0)) s.remove_prefix(3);
    else break;
  }
  return s;
}

// Quotes, spaces and the marks . ! ? ; , : at the end.
std::string_view withoutTrailingMarks(std::string_view s) {
  while (!s.empty()) {
    if (std::string_view("\"' .!?;,:").find(s.back()) != npos) s.remove_suffix(1);
    else if (s.size() >= 3 && curlyDoubleQuoteAt(s, s.size() - 3)) s.remove_suffix(3);
    else break;
  }
  return s;
}

// The end of the text counts as a word boundary.
bool boundaryAt(std::string_view s, std::size_t at) { return at >= s.size() || !isWordChar(s[at]); }

// The end of `word` at `at` in `lower`, or npos.
std::size_t wordEnd(std::string_view lower, std::size_t at, std::string_view word) {
  return lower.compare(at, word.size(), word) == 0 ? at + word.size() : npos;
}

// "I" (with 'd, 'm, 'll, would, am, will, really, just, also) then want,
// like, love, ... and "to".
std::size_t iWantToEnd(std::string_view lower, std::size_t at) {
  // This accepts, for example, "i'd really like to" as "i", "'d", " really", " like", " to", and
  // returns the index just past "to".
  std::size_t i = wordEnd(lower, at, "i");
  if (i == npos) return npos;
  for (std::string_view glued : {"'d", "'m", "'ll"})
    if (std::size_t end = wordEnd(lower, i, glued); end != npos && boundaryAt(lower, end)) {
      i = end;
      break;
    }
  if (!boundaryAt(lower, i)) return npos;
  // Adverbs may repeat in any order, so "i would really just like to" passes.
  for (bool more = true; more;) {
    more = false;
    for (std::string_view adverb : {" would", " am", " will", " really", " just", " also"})
      if (std::size_t end = wordEnd(lower, i, adverb); end != npos && boundaryAt(lower, end)) {
        i = end;
        more = true;
        break;
      }
  }
  for (std::string_view verb : {" want", " like", " love", " need", " wish", " hope", " plan", " going",
                                " trying", " try", " intend", " aim"}) {
    std::size_t end = wordEnd(lower, i, verb);
    if (end == npos || !boundaryAt(lower, end)) continue;
    end = wordEnd(lower, end, " to");
    // "to" must end a word, so "i want tomatoes" is not a lead-in.
    if (end != npos && boundaryAt(lower, end)) return end;
  }
  return npos;
}

// `head` then, when it follows, `tail`; npos when the head is not there.
std::size_t headEnd(std::string_view lower, std::size_t at, std::string_view head, std::string_view tail = {}) {
  std::size_t end = wordEnd(lower, at, head);
  if (end == npos || !boundaryAt(lower, end)) return npos;
  if (!tail.empty())
    if (std::size_t more = wordEnd(lower, end, tail); more != npos && boundaryAt(lower, more)) return more;
  return end;
}

// The end of the lead-in that opens the text, or npos.
std::size_t leadInEnd(std::string_view lower) {
  std::size_t at = 0;
  // Fillers may stack, so "ok so goal: " is skipped in full.
  for (bool more = true; more;) {
    more = false;
    for (std::string_view filler : {"and ", "so ", "well ", "ok ", "okay ", "please ", "goal: "})
      if (lower.compare(at, filler.size(), filler) == 0) {
        at += filler.size();
        more = true;
        break;
      }
  }
  if (std::size_t end = iWantToEnd(lower, at); end != npos) return end;
  for (std::string_view head : {"i'll", "i will", "i should", "i must", "i wanna", "i want", "i need"})
    if (std::size_t end = headEnd(lower, at, head); end != npos) return end;
  for (std::string_view my : {"my big goal is", "my main goal is", "my next goal is", "my goal is",
                              "the goal is", "help me"})
    if (std::size_t end = headEnd(lower, at, my, " to"); end != npos) return end;
  for (std::string_view head : {"try to", "trying to", "to"})
    if (std::size_t end = headEnd(lower, at, head); end != npos) return end;
  return npos;
}

// Shouting ("WALK MORE") read as ordinary text.
bool isShouted(std::string_view s) {
  bool capital = false;
  for (char c : s) {
    // Any lower-case letter means the text is not shouted. Digits and marks are ignored, but at
    // least one capital is required.
    if (isLower(c)) return false;
    if (isUpper(c)) capital = true;
  }
  return capital;
}

// "10k steps" and "10 k dollars": a thousand of them.
std::string thousandsGlued(std::string_view text) {
  std::string out;
  std::size_t done = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    // Only digits that start a number are read, not ones after a word character or a decimal
    // point.
    if (!isDigit(text[at]) || (at > 0 && (isWordChar(text[at - 1]) || text[at - 1] == '.'))) continue;
    const std::size_t length = numberLengthAt(text, at);
    std::size_t k = at + length;
    if (k < text.size() && text[k] == ' ') ++k;
    // The k must be followed by a space. "10k steps" and "10 k steps" match, but "10kg" does not.
    if (k >= text.size() || text[k] != 'k' || k + 1 >= text.size() || text[k + 1] != ' ') {
      // The rest of the number is skipped, so its inner digits are not read as new numbers.
      at += length - 1;
      continue;
    }
    const std::size_t word = k + 2;
    bool counted = false;
    // Only steps, dollars and words are multiplied, so "a 5k run" stays as written.
    for (std::string_view unit : {"steps", "dollars", "words"}) counted = counted || phraseAt(text, word, unit);
    if (!counted) {
      at += length - 1;
      continue;
    }
    out.append(text.substr(done, at - done));
    out.append(numberText(numberValue(text.substr(at, length)) * 1000));
    out.push_back(' ');
    done = word;
    // Scanning resumes at the unit word, which is copied later with the rest of the text.
    at = word - 1;
  }
  out.append(text.substr(done));
  return out;
}

// "$2k" and "$ 2.5 k" as thousands of dollars, "$40" as "40 dollars".
std::string dollarsSpelled(std::string_view text) {
  std::string out;
  std::size_t done = 0;
  for (std::size_t at = text.find('$'); at != npos; at = text.find('$', at + 1)) {
    std::size_t number = at + 1;
    if (number < text.size() && text[number] == ' ') ++number;
    const std::size_t length = numberLengthAt(text, number);
    // A "$" with no number after it is left as it is.
    if (length == 0) continue;
    double value = numberValue(text.substr(number, length));
    std::size_t end = number + length;
    std::size_t k = end < text.size() && text[end] == ' ' ? end + 1 : end;
    // The k must end the word, so "$5k" becomes "5000 dollars", "$ 2.5 k" becomes "2500 dollars"
    // and "$40" becomes "40 dollars".
    if (k < text.size() && text[k] == 'k' && boundaryAt(text, k + 1)) {
      value *= 1000;
      end = k + 1;
    }
    out.append(text.substr(done, at - done));
    out.append(numberText(value));
    out.append(" dollars");
    done = end;
    // The next search starts just past the consumed number and k.
    at = end - 1;
  }
  out.append(text.substr(done));
  return out;
}

// "20%" and "20 %" as "20 percent".
std::string percentSpelled(std::string_view text) {
  std::string out;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    // The check reads the output so far: a digit, or a digit then one space, comes right before
    // the percent sign.
    const bool afterDigit = !out.empty() && (isDigit(out.back()) || (out.back() == ' ' && out.size() > 1 &&
                                                                     isDigit(out[out.size() - 2])));
    if (c == '%' && afterDigit) {
      // "20%" gains a space before "percent"; "20 %" keeps its one space.
      if (out.back() != ' ') out.push_back(' ');
      out.append("percent");
    } else {
      out.push_back(c);
    }
  }
  return out;
}

// "3x" and "3 x" as "3 times".
std::string timesSpelled(std::string_view text) {
  std::string out;
  std::size_t done = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (!isDigit(text[at])) continue;
    std::size_t x = at + 1;
    if (x < text.size() && text[x] == ' ') ++x;
    // "3 x" loses its inner space, because the copy stops after the digit and resumes after the x.
    // The boundary test keeps words like "3xl" as they are.
    if (x < text.size() && text[x] == 'x' && boundaryAt(text, x + 1)) {
      out.append(text.substr(done, at + 1 - done));
      out.append(" times");
      done = x + 1;
      at = x;
    }
  }
  out.append(text.substr(done));
  return out;
}

// "/day", "/ week" and "/month" as " per day" ...
std::string slashPeriods(std::string_view text) {
  std::string out;
  std::size_t done = 0;
  for (std::size_t at = text.find('/'); at != npos; at = text.find('/', at + 1)) {
    std::size_t word = at + 1;
    if (word < text.size() && text[word] == ' ') ++word;
    for (std::string_view period : {"day", "week", "month"}) {
      if (!phraseAt(text, word, period)) continue;
      // One space before the slash is absorbed, so "10 / day" becomes "10 per day" without a
      // doubled space. Clamping to done keeps already-copied text from being cut twice.
      std::size_t begin = at > 0 && text[at - 1] == ' ' ? at - 1 : at;
      if (begin < done) begin = done;
      out.append(text.substr(done, begin - done));
      out.append(" per ");
      out.append(period);
      done = word + period.size();
      break;
    }
  }
  out.append(text.substr(done));
  return out;
}

constexpr std::array<std::string_view, 8> kTens = {"twenty", "thirty", "forty", "fifty",
                                                   "sixty",  "seventy", "eighty", "ninety"};
constexpr std::array<std::string_view, 9> kUnits = {"one", "two", "three", "four", "five",
                                                    "six", "seven", "eight", "nine"};

// "twenty-five" and "twenty five" as 25.
std::string tensAndUnits(std::string_view text) {
  std::string out(text);
  for (std::size_t t = 0; t < kTens.size(); ++t) {
    if (out.find(kTens[t]) == npos) continue;
    for (std::size_t u = 0; u < kUnits.size(); ++u) {
      // t and u are zero-based, so twenty (t 0) with one (u 0) is 20 + 0 + 0 + 1 = 21, and forty
      // (t 2) with five (u 4) is 20 + 20 + 5 = 45.
      const std::string sum = std::to_string(20 + 10 * t + u + 1);
      for (char joint : {'-', ' '}) {
        std::string pair = std::string(kTens[t]) + joint + std::string(kUnits[u]);
        if (out.find(pair) != npos) out = replacePhrase(out, pair, sum);
      }
    }
  }
  return out;
}

struct NumberWord {
  std::string_view word;
  int value;
};
constexpr NumberWord kNumberWords[] = {
    {"zero", 0},      {"one", 1},        {"two", 2},       {"three", 3},    {"four", 4},     {"five", 5},
    {"six", 6},       {"seven", 7},      {"eight", 8},     {"nine", 9},     {"ten", 10},     {"eleven", 11},
    {"twelve", 12},   {"thirteen", 13},  {"fourteen", 14}, {"fifteen", 15}, {"sixteen", 16}, {"seventeen", 17},
    {"eighteen", 18}, {"nineteen", 19},  {"twenty", 20},   {"thirty", 30},  {"forty", 40},   {"fifty", 50},
    {"sixty", 60},    {"seventy", 70},   {"eighty", 80},   {"ninety", 90},
};

// Every number word not followed by a hyphen as its digits.
std::string numberWordsAsDigits(std::string_view text) {
  std::string out(text);
  for (const NumberWord& n : kNumberWords) {
    if (out.find(n.word) == npos) continue;
    std::string next;
    std::size_t done = 0;
    for (std::size_t at = findPhrase(out, n.word); at != npos; at = findPhrase(out, n.word, at + 1)) {
      const std::size_t end = at + n.word.size();
      // A word followed by a hyphen is kept, so a pair tensAndUnits did not join is not split into
      // two numbers.
      if (end < out.size() && out[end] == '-') continue;
      next.append(out, done, at - done);
      next.append(std::to_string(n.value));
      done = end;
    }
    next.append(out, done);
    out = std::move(next);
  }
  return out;
}

// "N thousand" and "N hundred" multiplied out.
std::string scaled(std::string_view text, std::string_view word, double factor) {
  std::string out;
  std::size_t done = 0;
  for (std::size_t at = findPhrase(text, word); at != npos; at = findPhrase(text, word, at + 1)) {
    // Only a digit, one space, then the word is scaled: "2 thousand" becomes 2000 and "2.5
    // hundred" becomes 250.
    if (at < 2 || text[at - 1] != ' ' || !isDigit(text[at - 2])) continue;
    std::size_t begin = at - 1;
    while (begin > 0 && (isDigit(text[begin - 1]) || text[begin - 1] == '.')) --begin;
    // This skips a number that starts inside text already replaced.
    if (begin < done) continue;
    // A number glued to a preceding word character is left alone.
    if (begin > 0 && isWordChar(text[begin - 1])) continue;
    const std::size_t length = numberLengthAt(text, begin);
    // The digits found must form exactly one number as numberLengthAt reads it, ending at the
    // space.
    if (begin + length != at - 1) continue;
    out.append(text.substr(done, begin - done));
    out.append(numberText(numberValue(text.substr(begin, length)) * factor));
    done = at + word.size();
  }
  out.append(text.substr(done));
  return out;
}

// "every weekday", "on work nights", "most days": five days a week.
std::string workdays(std::string_view text) {
  std::string out(text);
  // If "week" and "work" are both absent, only "most days" can apply, so the phrase loops are
  // skipped.
  if (out.find("week") == npos && out.find("work") == npos) return replacePhrase(out, "most days", "5 days a week");
  for (std::string_view lead : {"every ", "each ", "on ", "all "})
    for (std::string_view week : {"week", "work"})
      for (std::string_view joint : {"", " "})
        for (std::string_view day : {"days", "day", "nights", "night"}) {
          std::string phrase = std::string(lead) + std::string(week) + std::string(joint) + std::string(day);
          if (out.find(phrase) != npos) out = replacePhrase(out, phrase, "5 days a week");
        }
  return replacePhrase(out, "most days", "5 days a week");
}

// One space between words, one at each end.
std::string padded(std::string_view text) {
  // The leading and trailing spaces let a phrase search put spaces around the first and last
  // words.
  std::string out = " ";
  for (char c : text)
    if (c != ' ' || out.back() != ' ') out.push_back(c);
  if (out.back() != ' ') out.push_back(' ');
  return out;
}

}  // namespace

std::string wellFormedText(std::string_view bytes) {
  // Valid input is returned unchanged.
  if (isUtf8(bytes)) return std::string(bytes);
  std::string out;
  std::size_t i = 0;
  while (i < bytes.size()) {
    std::size_t length = 1;
    while (length <= 4 && i + length <= bytes.size() && !isUtf8(bytes.substr(i, length))) ++length;
    if (length <= 4 && i + length <= bytes.size()) {
      out.append(bytes.substr(i, length));
      i += length;
    } else {
      out.append("\xEF\xBF\xBD");
      ++i;
    }
  }
  return out;
}

std::string collapsedText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    if (std::size_t space = spaceAt(text, at)) {
      if (out.empty() || out.back() != ' ') out.push_back(' ');
      at += space;
    } else if (curlySingleQuoteAt(text, at)) {
      out.push_back('\'');
      at += 3;
    } else {
      out.push_back(text[at++]);
    }
  }
  return out;
}

std::string cleanSentence(std::string_view sentence) {
  // Bytes are repaired first, so the space and quote tests below see whole characters.
  std::string text(trimText(collapsedText(wellFormedText(sentence))));
  text = std::string(withoutTrailingMarks(withoutLeadingQuotes(text)));
  for (int round = 0; round < 3; ++round) {
    const std::size_t end = leadInEnd(lowerAscii(text));
    if (end == npos) break;
    text = trimmedText(std::string_view(text).substr(end));
  }
  // Text of three UTF-16 units or fewer is left in capitals.
  if (utf16Length(text) > 3 && isShouted(text)) text = lowerAscii(text);
  if (utf16Length(text) > kSentenceLength) {
    std::string cut = cutToLength(text, kSentenceLength);
    // If the cut falls inside a word, the text is cut back to the last space. A text with no space
    // keeps the plain cut.
    if (text[cut.size()] != ' ')
      if (std::size_t space = cut.rfind(' '); space != npos) cut.resize(space);
    text = trimmedText(cutToLength(cut, kSentenceLength));
  }
  return text;
}

std::string normaliseText(std::string_view cleaned) {
  std::string text = padded(trimText(collapsedText(lowerAscii(cleaned))));
  std::string noCommas;
  // Only commas between digits are removed, so "10,000" becomes "10000" and other commas stay.
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!(text[i] == ',' && i > 0 && i + 1 < text.size() && isDigit(text[i - 1]) && isDigit(text[i + 1])))
      noCommas.push_back(text[i]);
  // Dollars are read before thousands, so "$5k" becomes dollars and thousandsGlued handles only
  // "10k steps" and the like.
  text = dollarsSpelled(noCommas);
  text = thousandsGlued(text);
  text = percentSpelled(replacePhrase(text, "bucks", "dollars"));
  // Longer phrases are replaced first. "an hour and a half" must precede "an hour", or it would
  // become "1 hour and a half"; "a couple of" must precede "a couple", or a stray "of" would
  // remain.
  for (auto [from, to] : {std::pair<std::string_view, std::string_view>{"half an hour", "30 minutes"},
                          {"an hour and a half", "90 minutes"},
                          {"an hour", "1 hour"},
                          {"one hour", "1 hour"},
                          {"a couple of", "2"},
                          {"a couple", "2"},
                          {"once", "1 time"},
                          {"twice", "2 times"}})
    text = replacePhrase(text, from, to);
  // Compound numbers such as "twenty five" become 25 before single number words are swapped, or
  // they would become "20 5".
  text = numberWordsAsDigits(tensAndUnits(text));
  // Spelling "a hundred" as "1 hundred" gives scaled the digit it needs.
  text = replacePhrase(replacePhrase(text, "a hundred", "1 hundred"), "a thousand", "1 thousand");
  text = scaled(scaled(text, "thousand", 1000), "hundred", 100);
  text = workdays(slashPeriods(timesSpelled(text)));
  // Padding again collapses doubled spaces left by the replacements, so "Walk 10,000 steps a day"
  // ends as " walk 10000 steps a day ".
  return padded(text);
}

}  // namespace lumaro::drafting
