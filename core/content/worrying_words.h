// The phrases about self-harm that bring up the support card under what a
// person writes.
#pragma once

#include <string_view>

namespace lumaro {

// True when the text, lower-cased as JavaScript does, holds one of the
// phrases as plain text; an empty text holds none.
bool hasWorryingWords(std::string_view text);

}  // namespace lumaro
