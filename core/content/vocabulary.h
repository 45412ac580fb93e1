// The 24 terms the app speaks in: each everyday word with the classic
// balanced-scorecard term behind it.
#pragma once

#include <span>
#include <string_view>

namespace lumaro {

struct VocabularyTerm {
  std::string_view key;
  std::string_view everyday;  // the word the app shows
  std::string_view business;  // the classic term
  std::string_view explain;   // one or two sentences
  std::string_view example;
};

// All terms, in the order the Words section lists them.
std::span<const VocabularyTerm> vocabulary();

// The term with that key; null for a key that is not one.
const VocabularyTerm* vocabularyTerm(std::string_view key);

}  // namespace lumaro
