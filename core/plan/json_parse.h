// Reading JSON text from outside the core as JSON.parse reads it: every
// number to the double it names, and nesting kept off the call stack.
#pragma once

#include <rapidjson/document.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lumaro {

// Fills `doc` from `text`. False, with `doc` left null, when the text is not
// JSON the core can hold.
bool parseJson(rapidjson::Document& doc, std::string_view text);

// Reads the one JSON value that starts at `from` (after any whitespace) into
// `doc`, numbers as parseJson reads them, and stops after it: the position
// just past the value, or nothing when no value can be read there. Lone
// surrogate escapes are refused here; mend the text first.
std::optional<std::size_t> parseJsonValueAt(rapidjson::Document& doc, std::string_view text, std::size_t from);

// The text with each lone surrogate escape read as U+FFFD, as parseJson reads
// it; nothing when the text holds none.
std::optional<std::string> withLoneSurrogatesReplaced(std::string_view text);

}  // namespace lumaro
