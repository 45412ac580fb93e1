// The phrases about self-harm that bring up the support card under what a
// person writes.
#pragma once

#include <string_view>

namespace lumaro {

// True when the text, lower-cased as JavaScript does, holds one of the
// phrases as plain text, curly apostrophes read as plain ones and runs of
// white space as one space; an empty text holds none. The same rule as
// `mentionsWorry`, under the name the journal knows it by.
bool hasWorryingWords(std::string_view text);

}  // namespace lumaro
