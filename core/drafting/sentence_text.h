// The two texts the goal sentence reader works from: the cleaned sentence,
// which names the goal, and its normalised lower-case form, which is matched.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lumaro::drafting {

// The longest sentence the reader reads.
inline constexpr std::size_t kSentenceLength = 240;

// The bytes as UTF-8 text: every broken sequence becomes U+FFFD, so anything
// the reader says about any input is text.
std::string wellFormedText(std::string_view bytes);

// Curly single quotes made straight and every run of white space one space.
std::string collapsedText(std::string_view text);

// The sentence without quotes and end marks around it, without lead-ins
// ("I want to", "My goal is", "Help me"), lower-cased when it was shouted,
// and cut at a word to at most 240 characters.
std::string cleanSentence(std::string_view sentence);

// The cleaned text in lower case with one space at each end and numbers
// spelled out made digits: "$2k" is "2000 dollars", "twenty-five" is "25",
// "twice" is "2 times", "every weekday" is "5 days a week".
std::string normaliseText(std::string_view cleaned);

}  // namespace lumaro::drafting
