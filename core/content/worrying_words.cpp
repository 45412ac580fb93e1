#include "content/worrying_words.h"

#include <string>

#include "plan/js_lower_case.h"

namespace lumaro {

bool hasWorryingWords(std::string_view text) {
  static constexpr std::string_view kPhrases[] = {
      "kill myself",       "killing myself",     "end my life",      "ending my life",
      "take my own life",  "suicide",            "suicidal",         "want to die",
      "wish i was dead",   "wish i were dead",   "better off dead",  "better off without me",
      "hurt myself",       "hurting myself",     "harm myself",      "self harm",
      "self-harm",         "no reason to live",  "can't go on",      "cannot go on",
  };
  if (text.empty()) return false;
  const std::string lowered = jsLowerCase(text);
  for (std::string_view phrase : kPhrases)
    if (lowered.find(phrase) != std::string::npos) return true;
  return false;
}

}  // namespace lumaro
