/*
 * Tests the argument reader's exact error sentences, that only the first problem is kept, that
 * null counts as left out, and where today comes from. Each table case parses its JSON into a
 * fresh document and Args, runs one read, and compares the kept sentence. This way no earlier
 * problem can mask the one under test.
 */
#include "api/args.h"

#include <gtest/gtest.h>

#include <functional>

#include "api/core_state.h"
#include "plan/json_parse.h"

namespace lumaro {
namespace {

// One sentence for each kind of mistake, whatever the command.
TEST(Args, OneSentencePerKindOfMistake) {
  // read is a function so that one case can run several steps, such as reading a nested record and
  // passing its problem up.
  const struct {
    const char* args;
    std::function<void(Args&)> read;
    const char* sentence;
  } cases[] = {
      {R"({})", [](Args& a) { a.text("goalId"); }, "The argument goalId must be text."},
      {R"({"goalId":null})", [](Args& a) { a.text("goalId"); }, "The argument goalId must be text."},
      {R"({"value":"3"})", [](Args& a) { a.number("value"); }, "The argument value must be a number."},
      {R"({"weeks":2.5})", [](Args& a) { a.optionalWhole("weeks", 1, 520); },
       "The argument weeks must be a whole number from 1 to 520."},
      {R"({"anyway":"yes"})", [](Args& a) { a.optionalFlag("anyway"); }, "The argument anyway must be true or false."},
      {R"({"day":"12/15/2026"})", [](Args& a) { a.optionalDate("day"); },
       "The argument day must be a date written as YYYY-MM-DD."},
      {R"({"today":"2026-2-3"})", [](Args& a) { a.optionalDate("today"); },
       "The argument today must be a date written as YYYY-MM-DD."},
      {R"({"fields":[]})", [](Args& a) { a.record("fields"); }, "The argument fields must be a record."},
      {R"({"ids":["a",1]})", [](Args& a) { a.texts("ids"); }, "The argument ids must be a list of text."},
      {R"({"dates":["2026-01-01","soon"]})", [](Args& a) { a.dates("dates"); },
       "The argument dates must be a list of dates written as YYYY-MM-DD."},
      {R"({"scorecardId":"work"})", [](Args& a) { a.scorecard("scorecardId"); },
       "The argument scorecardId must be one of healthy, people, money or better."},
      {R"({"score":101})", [](Args& a) { a.score("score"); }, "The argument score must be a score from 0 to 100."},
      {R"({"values":[1,"x"]})", [](Args& a) { a.values("values"); },
       "The argument values must be a list of numbers and nulls."},
      {R"({"plan":"a plan"})", [](Args& a) { a.plan("plan"); }, "This is not a Lumaro plan."},
      {R"({})", [](Args& a) { a.plan("plan"); }, "The argument plan must be given."},
      // Inside a record, the field is named.
      {R"({"input":{"text":7}})",
       [](Args& a) {
         // The outer record read succeeds because input is an object. The inner text read fails on
         // 7, and failWith copies that sentence, which names text but not input.
         Args input = a.inside(a.record("input"));
         input.text("text");
         a.failWith(input);
       },
       "The argument text must be text."},
  };
  // A new Args for each case starts with no problem, so each case's sentence is its own.
  for (const auto& c : cases) {
    rapidjson::Document doc;
    ASSERT_TRUE(parseJson(doc, c.args));
    Args args(doc);
    c.read(args);
    EXPECT_EQ(args.problem(), c.sentence) << c.args;
  }
}

// The null note gives nothing without a problem. Then "a" (1) fails as text and "b" (true) fails
// as a number, and only the first of these two sentences is kept.
TEST(Args, TheFirstProblemIsKeptAndNullCountsAsLeftOut) {
  rapidjson::Document doc;
  ASSERT_TRUE(parseJson(doc, R"({"a":1,"b":true,"note":null})"));
  Args args(doc);
  EXPECT_EQ(args.optionalText("note"), std::nullopt);
  EXPECT_TRUE(args.ok());
  args.text("a");
  args.number("b");
  EXPECT_EQ(args.problem(), "The argument a must be text.");
}

// With no today argument, the day comes from fixedToday; nowMs of 0 does not show in either
// result.
TEST(Args, TodayIsTheArgumentOrTheCoresDay) {
  rapidjson::Document given;
  ASSERT_TRUE(parseJson(given, R"({"today":"2026-12-16"})"));
  rapidjson::Document none;
  ASSERT_TRUE(parseJson(none, R"({})"));
  CoreState state;
  state.fixedToday = "2025-01-01";
  Args withToday(given);
  Args without(none);
  EXPECT_EQ(withToday.today(state, 0), "2026-12-16");
  EXPECT_EQ(without.today(state, 0), "2025-01-01");
}

}  // namespace
}  // namespace lumaro
