// Finding words and phrases in the reader's lower-case text, on plain ASCII
// word boundaries: a word character is a letter, a digit or "_", and a
// phrase matches only where it is not glued to another word character.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumaro::drafting {

inline bool isDigit(char c) { return c >= '0' && c <= '9'; }
inline bool isLower(char c) { return c >= 'a' && c <= 'z'; }
inline bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }
inline bool isWordChar(char c) { return isDigit(c) || isLower(c) || isUpper(c) || c == '_'; }

inline constexpr std::size_t npos = std::string_view::npos;

// Whether `phrase` stands at `at` with word boundaries on both sides.
bool phraseAt(std::string_view text, std::size_t at, std::string_view phrase);

// The first place from `from` where `phrase` stands as whole words, or npos.
std::size_t findPhrase(std::string_view text, std::string_view phrase, std::size_t from = 0);

bool holdsPhrase(std::string_view text, std::string_view phrase);
bool holdsAnyPhrase(std::string_view text, std::initializer_list<std::string_view> phrases);

// Every whole-word `from` replaced by `to`.
std::string replacePhrase(std::string_view text, std::string_view from, std::string_view to);

// A number at `at`: digits with an optional decimal part ("2", "2.5"). Its
// length in bytes, or 0 when none starts there.
std::size_t numberLengthAt(std::string_view text, std::size_t at);

// The number's value; not finite for digits past the largest double.
double numberValue(std::string_view digits);

// The text split on single spaces, without empty pieces.
std::vector<std::string_view> splitSpaces(std::string_view text);

// The piece without the marks that may end a word in a sentence (, . ; : ! ?).
std::string_view withoutEndMarks(std::string_view piece);

// The piece without anything but letters, digits, "-" and "'" at either end.
std::string_view bareWord(std::string_view piece);

bool isOneOf(std::string_view word, std::initializer_list<std::string_view> words);

// Digits with an optional decimal part and nothing else.
bool isBareNumber(std::string_view word);

std::string capitalised(std::string_view text);

}  // namespace lumaro::drafting
