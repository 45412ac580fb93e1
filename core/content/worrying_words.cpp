#include "content/worrying_words.h"

#include "content/question_sets.h"

namespace lumaro {

// One list and one way of matching for every text a person writes: the
// question sets hold the phrases.
bool hasWorryingWords(std::string_view text) { return mentionsWorry(text); }

}  // namespace lumaro
