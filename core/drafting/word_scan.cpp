/*
 * Matches phrases byte for byte on word boundaries tested with isWordChar, and splits, trims and
 * reads the pieces of a sentence. phraseAt is the core test: findPhrase searches with it,
 * holdsPhrase and replacePhrase use findPhrase, and holdsAnyPhrase uses holdsPhrase.
 */
#include "drafting/word_scan.h"

#include <cstdlib>

namespace lumaro::drafting {

bool phraseAt(std::string_view text, std::size_t at, std::string_view phrase) {
  if (phrase.empty() || at > text.size() || text.size() - at < phrase.size()) return false;
  if (text.compare(at, phrase.size(), phrase) != 0) return false;
  // The boundary is checked only on a side where the phrase itself ends in a word character, so a
  // phrase such as "-" may sit inside a word.
  if (isWordChar(phrase.front()) && at > 0 && isWordChar(text[at - 1])) return false;
  const std::size_t end = at + phrase.size();
  if (isWordChar(phrase.back()) && end < text.size() && isWordChar(text[end])) return false;
  return true;
}

std::size_t findPhrase(std::string_view text, std::string_view phrase, std::size_t from) {
  if (phrase.empty()) return npos;
  // The search resumes one byte after a rejected hit: in "rerun run", "run" fails at 2 and is
  // found at 6.
  for (std::size_t at = text.find(phrase, from); at != npos; at = text.find(phrase, at + 1))
    if (phraseAt(text, at, phrase)) return at;
  return npos;
}

bool holdsPhrase(std::string_view text, std::string_view phrase) { return findPhrase(text, phrase) != npos; }

bool holdsAnyPhrase(std::string_view text, std::initializer_list<std::string_view> phrases) {
  for (std::string_view phrase : phrases)
    if (holdsPhrase(text, phrase)) return true;
  return false;
}

std::string replacePhrase(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  std::size_t done = 0;
  // Searching again from the end of the last replacement keeps replacements from overlapping or
  // being rescanned. An empty `from` finds nothing and returns the text unchanged.
  for (std::size_t at = findPhrase(text, from); at != npos; at = findPhrase(text, from, done)) {
    out.append(text.substr(done, at - done));
    out.append(to);
    done = at + from.size();
  }
  out.append(text.substr(done));
  return out;
}

std::size_t numberLengthAt(std::string_view text, std::size_t at) {
  std::size_t i = at;
  while (i < text.size() && isDigit(text[i])) ++i;
  if (i == at) return 0;
  // A dot counts only with a digit after it: "2." has length 1 and "2.50" has length 4.
  if (i + 1 < text.size() && text[i] == '.' && isDigit(text[i + 1])) {
    ++i;
    while (i < text.size() && isDigit(text[i])) ++i;
  }
  return i - at;
}

double numberValue(std::string_view digits) {
  return std::strtod(std::string(digits).c_str(), nullptr);
}

std::vector<std::string_view> splitSpaces(std::string_view text) {
  std::vector<std::string_view> pieces;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find(' ', at);
    if (end == npos) end = text.size();
    if (end > at) pieces.push_back(text.substr(at, end - at));
    // Runs of spaces give empty pieces, which are dropped, so "a  b" gives two pieces.
    at = end + 1;
  }
  return pieces;
}

std::string_view withoutEndMarks(std::string_view piece) {
  while (!piece.empty() && std::string_view(",.;:!?").find(piece.back()) != npos) piece.remove_suffix(1);
  return piece;
}

std::string_view bareWord(std::string_view piece) {
  auto kept = [](char c) { return isWordChar(c) || c == '-' || c == '\''; };
  while (!piece.empty() && !kept(piece.front())) piece.remove_prefix(1);
  while (!piece.empty() && !kept(piece.back())) piece.remove_suffix(1);
  return piece;
}

bool isOneOf(std::string_view word, std::initializer_list<std::string_view> words) {
  for (std::string_view w : words)
    if (word == w) return true;
  return false;
}

bool isBareNumber(std::string_view word) {
  return !word.empty() && numberLengthAt(word, 0) == word.size();
}

std::string capitalised(std::string_view text) {
  std::string out(text);
  // Only an ASCII lower-case first byte is changed.
  if (!out.empty() && isLower(out[0])) out[0] = static_cast<char>(out[0] - 'a' + 'A');
  return out;
}

}  // namespace lumaro::drafting
