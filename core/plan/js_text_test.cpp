#include "plan/js_text.h"

#include <gtest/gtest.h>

namespace lumaro {
namespace {

TEST(Utf16Length, CountsAsJavaScriptDoes) {
  const std::pair<const char*, std::size_t> cases[] = {
      {"", 0},
      {"abc", 3},
      {"\xC3\xA9t\xC3\xA9", 3},  // été
      {"\xE2\x80\x94", 1},       // an em dash
      {"\xF0\x9F\x8F\x83", 2},   // a runner: one surrogate pair
      {"a\xF0\x9F\x8F\x83z", 4},
  };
  for (const auto& [text, length] : cases) EXPECT_EQ(utf16Length(text), length) << text;
}

TEST(TrimText, RemovesWhatStringTrimRemoves) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"   ", ""},
      {" Ana ", "Ana"},
      {"\t\n\r\v\fAna\n", "Ana"},
      {"\xC2\xA0"
       "Ana"
       "\xE3\x80\x80",
       "Ana"},  // no-break space, ideographic space
      {"\xEF\xBB\xBF"
       "Ana"
       "\xE2\x80\xA8",
       "Ana"},  // byte-order mark, line separator
      {"\xE2\x80\x8A"
       "A n a"
       "\xE2\x80\xAF",
       "A n a"},  // hair space, narrow no-break space
      {"\xE2\x80\x8B"
       "Ana",
       "\xE2\x80\x8B"
       "Ana"},  // a zero-width space is not white space
      {"caf\xC3\xA9 ", "caf\xC3\xA9"},
  };
  for (const auto& [text, trimmed] : cases) EXPECT_EQ(trimText(text), trimmed) << text;
}

TEST(IsUtf8, AcceptsWellFormedTextOnly) {
  struct Case {
    std::string bytes;
    bool utf8;
  };
  const Case cases[] = {
      {"", true},
      {"plain", true},
      {"h\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8c\xb1", true},  // é € 🌱
      {"\x80", false},                                 // a continuation byte alone
      {"\xc3", false},                                 // cut short
      {"\xc3\x28", false},                             // not followed by a continuation
      {"\xc0\xaf", false},                             // overlong "/"
      {"\xed\xa0\x80", false},                         // a surrogate
      {"\xf4\x90\x80\x80", false},                     // past U+10FFFF
      {"Am I cal\x93\xe5" "about money?", false},
      {"seven b\xc3\xa9 and then more than eight plain bytes", true},  // é across an eight-byte step
      {"sixteen plain bytes\xc3", false},                          // cut short after the fast steps
      {"eight by\xed\xa0\x80tes", false},                          // a surrogate after one step
  };
  for (const Case& c : cases) EXPECT_EQ(isUtf8(c.bytes), c.utf8) << c.bytes;
}

}  // namespace
}  // namespace lumaro
