/*
 * Checks parseJson against JSON.parse on numbers: zeros with exponents or long fractions, exact
 * rounding, underflow to signed zero, and refusal of overflow and malformed text, which must leave
 * the document null. Further cases check that repeated names and NUL bytes survive, that very deep
 * nesting parses, and that lone surrogate escapes become U+FFFD, both in bare strings and through
 * readPlan on a whole plan.
 */
#include "plan/json_parse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "plan/plan_json.h"

namespace lumaro {
namespace {

// On a failed or non-number parse, this records the failure and returns NaN, which no EXPECT_EQ
// matches, so the loop reports every bad case.
double numberOf(const std::string& text) {
  rapidjson::Document doc;
  EXPECT_TRUE(parseJson(doc, text)) << text;
  EXPECT_TRUE(doc.IsNumber()) << text;
  return doc.IsNumber() ? doc.GetDouble() : std::nan("");
}

TEST(ParseJson, ReadsZeroWithAnExponentOrLongFractionAsZero) {
  // RapidJSON's exact path made these into arbitrary numbers.
  for (const char* text : {"0e-100", "0e-324", "0.0e-30", "0e-23", "0.00000000000000000000000000", "0E+5", "0.0"}) {
    const double value = numberOf(text);
    EXPECT_EQ(value, 0.0) << text;
    // The sign is checked on its own because 0.0 == -0.0; only a leading minus may give negative
    // zero.
    EXPECT_FALSE(std::signbit(value)) << text;
  }
  EXPECT_TRUE(std::signbit(numberOf("-0e-50")));
  EXPECT_TRUE(std::signbit(numberOf("-0.0")));
}

TEST(ParseJson, ReadsEveryOtherNumberExactly) {
  EXPECT_EQ(numberOf("0"), 0.0);
  EXPECT_EQ(numberOf("0.1"), 0.1);
  EXPECT_EQ(numberOf("5e-324"), 5e-324);
  EXPECT_EQ(numberOf("1e21"), 1e21);
  EXPECT_EQ(numberOf("1.7976931348623157e308"), 1.7976931348623157e308);
  // 9007199254740993 lies halfway between 2^53 and 2^53 + 2. Ties go to the even significand,
  // which is 2^53.
  EXPECT_EQ(numberOf("9007199254740993"), 9007199254740992.0);
  EXPECT_EQ(numberOf("-42"), -42.0);
  EXPECT_EQ(numberOf("0.30000000000000004"), 0.1 + 0.2);
  EXPECT_EQ(numberOf("100e-2"), 1.0);
  EXPECT_EQ(numberOf("0.0001e308"), 1e304);
  EXPECT_EQ(numberOf("17976931348623157e292"), 1.7976931348623157e308);
  // Underflow is read as zero rather than refused, unlike overflow.
  EXPECT_EQ(numberOf("1e-400"), 0.0);
}

TEST(ParseJson, ReadsNumbersBelowTheSmallestDoubleAsZero) {
  // RapidJSON overflowed an int working out the power of ten of some of these.
  for (const char* text : {"1.39769313486231348621e-332", "9.99e-325", "0.001e-322", "1e-99999999"})
    EXPECT_EQ(numberOf(text), 0.0) << text;
  // This rounds to zero but keeps its sign, as -0.
  EXPECT_TRUE(std::signbit(numberOf("-1.5e-330")));
  EXPECT_EQ(numberOf("3e-324"), 5e-324);  // still nearer the smallest double than zero
}

TEST(ParseJson, RefusesWhatIsNotJsonAndLeavesNull) {
  // Past the largest double: JSON.parse would give Infinity, which no plan holds.
  const std::string manyDigits = "6" + std::string(66, '0') + "1e308";
  for (const std::string text : {"", "[1,", "{\"a\" 1}", "1e400", "01", "[1] 2", "nul", "1e309", "-10e308",
                                 "0.1e310", manyDigits.c_str()}) {
    rapidjson::Document doc;
    EXPECT_FALSE(parseJson(doc, text)) << text;
    EXPECT_TRUE(doc.IsNull()) << text;
  }
}

TEST(ParseJson, KeepsStructureStringsAndDeepNesting) {
  rapidjson::Document doc;
  ASSERT_TRUE(parseJson(doc, R"({"a":[1,"x\u0000y",true,null,{"b":0e-9}],"a":2})"));
  ASSERT_TRUE(doc.IsObject());
  EXPECT_EQ(doc.MemberCount(), 2u);  // a repeated name is kept as read
  const auto& list = doc.MemberBegin()->value;
  EXPECT_EQ(list[1].GetStringLength(), 3u);
  EXPECT_EQ(list[4]["b"].GetDouble(), 0.0);

  // parseJson reads with RapidJSON's iterative flag, so 100000 levels cost heap rather than call
  // stack. The document is reused, since parseJson resets it first.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  EXPECT_TRUE(parseJson(doc, deep));
}

TEST(ParseJson, ReadsHalfASurrogatePairAsTheReplacementCharacter) {
  // JSON.stringify writes a lone half of a pair as an escape; the rest stays.
  const std::pair<const char*, const char*> cases[] = {
      {R"("a\ud800b")", "a\uFFFDb"},
      {R"("\udc00")", "\uFFFD"},
      {R"("\uD800\uD800\uDC00")", "\uFFFD\U00010000"},
      {R"("\ud83d\ude00 \u00e9")", "\U0001F600 \u00E9"},
      {R"("\ude00\ud83d")", "\uFFFD\uFFFD"},
      {R"("x\\ud800")", "x\\ud800"},  // an escaped backslash, then letters
      {R"("\ud800\n")", "\uFFFD\n"},
  };
  for (const auto& [json, text] : cases) {
    rapidjson::Document doc;
    ASSERT_TRUE(parseJson(doc, json)) << json;
    EXPECT_EQ(std::string(doc.GetString(), doc.GetStringLength()), text) << json;
  }
  // A lone high half sits in a value and a lone low half inside a member name, so readPlan must
  // mend names as well as values.
  const std::string plan =
      R"({"schema":1,"updatedAt":0,"profile":{"name":"Sam \ud83d","mission":"","vision":"","onboardingDone":false,)"
      R"("scorecardsSetUp":[],"createdAt":0},"settings":{"businessTerms":false,"theme":"system",)"
      R"("macCardDismissed":false},"goals":[],"measures":[],"checkIns":[],"actions":[],"meDos":[],"journal":[],)"
      R"("lists":[],"motivation":[],"proposals":[],"points":[],"reflection":{"q\udfff":"\ud800"},"assessment":{},)"
      R"("style":{},"personality":{},"reviewsDone":[],"isSample":false})";
  const PlanRead read = readPlan(plan);
  ASSERT_TRUE(read.plan) << read.error;
  EXPECT_EQ(read.plan->profile.name, "Sam \uFFFD");
  EXPECT_EQ(read.plan->reflection.front().first, "q\uFFFD");
}

TEST(ParseJson, APlanWithAZeroExponentKeepsItsNumbers) {
  const std::string text =
      R"({"schema":1,"updatedAt":0e-30,"profile":{"name":"","mission":"","vision":"","onboardingDone":false,)"
      R"("scorecardsSetUp":[],"createdAt":0.0e-100},"settings":{"businessTerms":false,"theme":"system",)"
      R"("macCardDismissed":false},"goals":[],"measures":[],"checkIns":[],"actions":[],"meDos":[],"journal":[],)"
      R"("lists":[],"motivation":[],"proposals":[],"points":[],"reflection":{},"assessment":{},"style":{},)"
      R"("personality":{},"reviewsDone":[],"isSample":false})";
  // readPlan reads through parseJson, so these zero-exponent times come back as exactly 0.
  const PlanRead read = readPlan(text);
  ASSERT_TRUE(read.plan) << read.error;
  EXPECT_EQ(read.plan->updatedAt, 0.0);
  EXPECT_EQ(read.plan->profile.createdAt, 0.0);
}

}  // namespace
}  // namespace lumaro
