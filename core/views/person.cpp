/*
 * Trims the person's name once and derives the avatar letter, the shown name and the greeting from
 * it, each with its own fallback for a blank name.
 */
#include "views/person.h"

#include "plan/js_upper_case.h"
#include "plan/js_text.h"

namespace lumaro {

// A blank name falls back to "Me", which gives "M". As the tests show, a character of several
// bytes, such as an emoji, is kept whole before upper-casing.
std::string avatarLetter(std::string_view name) {
  const std::string_view trimmed = trimText(name);
  return jsUpperCase(firstCharacter(trimmed.empty() ? std::string_view("Me") : trimmed));
}

std::string shownName(std::string_view name) {
  const std::string_view trimmed = trimText(name);
  return trimmed.empty() ? std::string("My plan") : std::string(trimmed);
}

std::string greeting(std::string_view name, bool hasActiveGoal) {
  const std::string_view trimmed = trimText(name);
  if (!trimmed.empty()) return "Hello, " + std::string(trimmed);
  return hasActiveGoal ? "Hello" : "Welcome to Lumaro";
}

}  // namespace lumaro
