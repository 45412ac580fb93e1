#include "views/person.h"

#include <gtest/gtest.h>

namespace lumaro {
namespace {

// The rail's avatar and Home's profile both read this one rule.
TEST(AvatarLetter, TheTrimmedNamesFirstCharacterUpperCased) {
  const std::pair<const char*, const char*> cases[] = {
      {"sam", "S"},
      {"  Sam ", "S"},
      {"\xC3\xA9mile", "\xC3\x89"},               // émile gives É
      {"\xC2\xA0" "bob", "B"},                    // a no-break space is trimmed, as trim() does
      {"\xE3\x80\x80" "ana", "A"},                // so is an ideographic space
      {"\xCF\x89mega", "\xCE\xA9"},               // ω gives Ω
      {"\xC4\xBA", "\xC4\xB9"},                   // ĺ gives Ĺ
      {"\xC3\x9F" "ara", "SS"},                   // ß upper-cases to two letters
      {"\xF0\x9F\x98\x80 Sam", "\xF0\x9F\x98\x80"},  // an emoji is kept whole
      {"\xE5\xAD\xA6", "\xE5\xAD\xA6"},           // a character without case stays
      {"", "M"},
      {" \t\n", "M"},
  };
  for (const auto& [name, letter] : cases) EXPECT_EQ(avatarLetter(name), letter) << name;
}

TEST(ShownName, TrimmedOrMyPlan) {
  const std::pair<const char*, const char*> cases[] = {
      {"  Sam ", "Sam"},
      {"\xC2\xA0" "bob", "bob"},
      {"", "My plan"},
      {"\xE2\x80\xA8", "My plan"},  // a line separator alone
  };
  for (const auto& [name, shown] : cases) EXPECT_EQ(shownName(name), shown) << name;
}

TEST(Greeting, NamesThePersonOrWelcomes) {
  const struct {
    const char* name;
    bool hasActiveGoal;
    const char* greeting;
  } cases[] = {
      {"  Sam ", false, "Hello, Sam"},
      {"\xC2\xA0" "bob", true, "Hello, bob"},  // not "Hello, \u00a0bob"
      {"", true, "Hello"},
      {"  ", false, "Welcome to Lumaro"},
  };
  for (const auto& c : cases) EXPECT_EQ(greeting(c.name, c.hasActiveGoal), c.greeting) << c.name;
}

}  // namespace
}  // namespace lumaro
