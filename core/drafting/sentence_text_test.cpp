/*
 * Tests, with gtest, the text steps the goal sentence reader uses. cleanSentence must drop
 * lead-ins, quotes and end marks and cut long sentences at a word. wellFormedText must turn broken
 * bytes into replacement characters. normaliseText must write spelled-out numbers, money and
 * frequencies as digits. Most checks are tables of input and expected output, run in a loop.
 */
#include "drafting/sentence_text.h"

#include <gtest/gtest.h>

#include "plan/js_text.h"

namespace lumaro::drafting {
namespace {

// One table row: a raw input and the exact text expected back. Plain C strings keep each table a
// simple aggregate array.
struct TextCase {
  const char* in;
  const char* out;
};

TEST(SentenceText, CleaningDropsLeadInsQuotesAndEndMarks) {
  const TextCase cases[] = {
      {"I want to save $5k by December", "save $5k by December"},
      {"  \"Walk   more.\"  ", "Walk more"},
      {"\xE2\x80\x9CWalk more!\xE2\x80\x9D", "Walk more"},
      {"I\xE2\x80\x99m going to run", "run"},
      {"I'd really like to cook at home", "cook at home"},
      {"I will also try to read", "read"},
      {"ok so I want to walk", "walk"},
      {"Please help me to stop scrolling", "stop scrolling"},
      {"My main goal is to learn Spanish", "learn Spanish"},
      {"The goal is finish the course", "finish the course"},
      {"Goal: I need to sleep more", "sleep more"},
      {"I want to try to walk", "walk"},
      {"I'll be calmer", "be calmer"},
      {"I want a dog", "a dog"},
      {"Today I walk", "Today I walk"},
      {"Tomorrow", "Tomorrow"},
      {"to", ""},
      {"WALK MORE", "walk more"},
      {"NYC", "NYC"},
      {"Walk?!;,:", "Walk"},
      {"", ""},
  };
  // Streaming the input into the failure message shows which table row failed.
  for (const TextCase& c : cases) EXPECT_EQ(cleanSentence(c.in), c.out) << c.in;
}

TEST(SentenceText, CleaningStripsAtMostThreeLeadIns) {
  EXPECT_EQ(cleanSentence("I want to I want to I want to I want to walk"), "I want to walk");
}

// 60 copies of "walk " make 300 characters. Forty-eight whole words fill 48 × 5 − 1 = 239
// characters with no trailing space. A 49th word would pass 240, so the cut lands there.
TEST(SentenceText, ALongSentenceIsCutAtAWord) {
  std::string sentence;
  for (int i = 0; i < 60; ++i) sentence += "walk ";  // 300 characters
  const std::string cut = cleanSentence(sentence);
  EXPECT_LE(utf16Length(cut), kSentenceLength);
  EXPECT_EQ(cut.size(), 239u);  // 48 whole words
  EXPECT_EQ(cut.substr(cut.size() - 5), " walk");

  // A single 300-letter word has no space to cut at, so it is cut hard at exactly kSentenceLength.
  const std::string word(300, 'a');
  EXPECT_EQ(cleanSentence(word).size(), kSentenceLength);
}

// One stray byte gives one replacement character. The two-byte tail in the second row gives two,
// one per byte. A complete sequence passes through unchanged. cleanSentence's output is also
// checked to be UTF-8 even when its input is not.
TEST(SentenceText, BrokenBytesBecomeReplacementCharacters) {
  EXPECT_EQ(wellFormedText("caf\xE9"), "caf\xEF\xBF\xBD");
  EXPECT_EQ(wellFormedText("a\xE2\x82"), "a\xEF\xBF\xBD\xEF\xBF\xBD");
  EXPECT_EQ(wellFormedText("ok \xE2\x82\xAC"), "ok \xE2\x82\xAC");
  EXPECT_TRUE(isUtf8(cleanSentence("\xFF\xFE walk \xC0\x80")));
}

// Every result has one space at each end, so an empty input gives a single space. Thousands commas
// are dropped. A k after a dollar amount or before a noun multiplies by 1000, but "run a 5k" is
// kept. "one-time" stays as written while "twenty-five" becomes 25.
TEST(SentenceText, NormalisingSpellsNumbersAsDigits) {
  const TextCase cases[] = {
      {"Walk 10,000 steps a day", " walk 10000 steps a day "},
      {"save $5k by December", " save 5000 dollars by december "},
      {"save $ 2.5 k", " save 2500 dollars "},
      {"spend $40 on food", " spend 40 dollars on food "},
      {"10k steps", " 10000 steps "},
      {"a 10 k words essay", " a 10000 words essay "},
      {"run a 5k", " run a 5k "},
      {"20 bucks", " 20 dollars "},
      {"be 80% happy", " be 80 percent happy "},
      {"half an hour", " 30 minutes "},
      {"an hour and a half", " 90 minutes "},
      {"an hour a day", " 1 hour a day "},
      {"a couple of runs", " 2 runs "},
      {"once a week", " 1 time a week "},
      {"twice a week", " 2 times a week "},
      {"twenty-five minutes", " 25 minutes "},
      {"ninety nine", " 99 "},
      {"one-time thing", " one-time thing "},
      {"three mornings", " 3 mornings "},
      {"no one", " no 1 "},
      {"five hundred dollars", " 500 dollars "},
      {"a thousand words", " 1000 words "},
      {"2 thousand steps", " 2000 steps "},
      {"3x a week", " 3 times a week "},
      {"3 x a week", " 3 times a week "},
      {"10 pages/day", " 10 pages per day "},
      {"5 miles / week", " 5 miles per week "},
      {"every weekday", " 5 days a week "},
      {"on work nights", " 5 days a week "},
      {"all week days", " 5 days a week "},
      {"most days", " 5 days a week "},
      {"", " "},
  };
  for (const TextCase& c : cases) EXPECT_EQ(normaliseText(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace lumaro::drafting
