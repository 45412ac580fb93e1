// Reading JSON text from outside the core as JSON.parse reads it: every
// number to the double it names, and nesting kept off the call stack.
#pragma once

#include <rapidjson/document.h>

#include <string_view>

namespace lumaro {

// Fills `doc` from `text`. False, with `doc` left null, when the text is not
// JSON the core can hold.
bool parseJson(rapidjson::Document& doc, std::string_view text);

}  // namespace lumaro
