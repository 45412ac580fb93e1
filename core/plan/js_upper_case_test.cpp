#include "plan/js_upper_case.h"

#include <gtest/gtest.h>

namespace lumaro {
namespace {

TEST(JsUpperCase, AsToUpperCaseDoes) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"sam", "SAM"},
      {"\xC3\xA9mile", "\xC3\x89MILE"},          // émile
      {"\xC3\xBF", "\xC5\xB8"},                  // ÿ to Ÿ, outside Latin-1
      {"\xC4\xBA", "\xC4\xB9"},                  // ĺ to Ĺ: a pair that starts on an odd code point
      {"\xCF\x89mega", "\xCE\xA9MEGA"},          // ω
      {"\xD0\xB6", "\xD0\x96"},                  // ж
      {"\xE1\xBA\xA1", "\xE1\xBA\xA0"},          // ạ, Latin Extended Additional
      {"\xC3\x9F", "SS"},                        // ß becomes two letters
      {"\xC7\x86", "\xC7\x84"},                  // ǆ to Ǆ
      {"\xF0\x90\x90\xA8", "\xF0\x90\x90\x80"},  // Deseret, outside the first plane
      {"\xE5\xAD\xA6", "\xE5\xAD\xA6"},          // 学 has no case
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},  // 😀
      {"a\xFF" "b", "A\xFF" "B"},                // a byte that is not UTF-8 stays
  };
  for (const auto& [text, upper] : cases) EXPECT_EQ(jsUpperCase(text), upper) << text;
}

TEST(FirstCharacter, TakesTheWholeCodePoint) {
  EXPECT_EQ(firstCharacter(""), "");
  EXPECT_EQ(firstCharacter("sam"), "s");
  EXPECT_EQ(firstCharacter("\xC3\xA9mile"), "\xC3\xA9");
  EXPECT_EQ(firstCharacter("\xF0\x9F\x98\x80 Sam"), "\xF0\x9F\x98\x80");
  EXPECT_EQ(firstCharacter("\xC3"), "\xC3");
}

}  // namespace
}  // namespace lumaro
