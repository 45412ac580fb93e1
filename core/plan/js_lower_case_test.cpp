#include "plan/js_lower_case.h"

#include <gtest/gtest.h>

namespace lumaro {
namespace {

// Each as "...".toLowerCase() gives it in a browser.
TEST(JsLowerCase, LowerCasesAsJavaScriptDoes) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"Run 10 KM!", "run 10 km!"},
      {"\u00C9lan VITAL", "\u00E9lan vital"},                    // Élan VITAL
      {"\u0130stanbul", "i\u0307stanbul"},                        // İ: i and a combining dot
      {"\u00DF \u1E9E", "\u00DF \u00DF"},                         // ß stays; ẞ becomes ß
      {"\u0414\u041E\u041C", "\u0434\u043E\u043C"},               // ДОМ
      {"\u0100\u0101\u0102", "\u0101\u0101\u0103"},               // every other one in Latin Extended-A
      {"\u01C5 \u01C4", "\u01C6 \u01C6"},                         // Dž and DŽ
      {"\u2160\u24B6", "\u2170\u24D0"},                           // Roman numeral one, circled A
      {"\uFF21\uFF22", "\uFF41\uFF42"},                           // full-width AB
      {"\U00010400\U0001E900", "\U00010428\U0001E922"},           // Deseret, Adlam: beyond the BMP
      {"\u4E2D\u6587 \U0001F600", "\u4E2D\u6587 \U0001F600"},     // no case
      {"\u212A\u2126", "k\u03C9"},                                // Kelvin sign, Ohm sign
  };
  for (const auto& [text, lower] : cases) EXPECT_EQ(jsLowerCase(text), lower) << text;
}

TEST(JsLowerCase, ASigmaThatEndsAWordIsTheFinalSigma) {
  const std::pair<const char*, const char*> cases[] = {
      {"\u039F\u0394\u039F\u03A3", "\u03BF\u03B4\u03BF\u03C2"},               // ΟΔΟΣ: οδος
      {"\u039F\u0394\u039F\u03A3 \u0391", "\u03BF\u03B4\u03BF\u03C2 \u03B1"},  // at a word's end
      {"\u03A3\u0391", "\u03C3\u03B1"},                                       // ΣΑ: a first sigma
      {"\u03A3", "\u03C3"},                                                   // alone
      {"\u0391\u03A3'", "\u03B1\u03C2'"},                                     // an apostrophe is looked past
      {"\u0391\u03A3'\u0391", "\u03B1\u03C3'\u03B1"},
      {"\u0391\u0301\u03A3", "\u03B1\u0301\u03C2"},                           // so is an accent before it
      {"1\u03A3", "1\u03C3"},                                                 // no letter before it
  };
  for (const auto& [text, lower] : cases) EXPECT_EQ(jsLowerCase(text), lower) << text;
}

TEST(JsLowerCase, KeepsBytesThatAreNotUtf8) {
  EXPECT_EQ(jsLowerCase("A\xFF" "B\xC3"), "a\xFF" "b\xC3");
}

}  // namespace
}  // namespace lumaro
