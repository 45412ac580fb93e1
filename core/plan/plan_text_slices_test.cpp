/*
 * Tests that reading plan text in slices gives exactly what checkPlanText gives in one go: the
 * same error, the same written document and the same plan. The cases cover the fixture plan, odd
 * but valid texts and broken texts, each read at three budgets. Further tests count the calls a
 * read takes and check that finish completes a read already begun.
 */
#include "plan/plan_text_slices.h"

#include <gtest/gtest.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <string>

#include "plan/plan_fixture.h"

namespace lumaro {
namespace {

// Replaces only the first occurrence of `from`. A pattern missing from the fixture fails the test
// but returns the text unchanged, so the remaining cases still run.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// Compact text of a document, so two documents compare by their members, in order and with any
// repeated keys, rather than by identity.
std::string written(const rapidjson::Value& value) {
  rapidjson::StringBuffer out;
  rapidjson::Writer<rapidjson::StringBuffer> writer(out);
  value.Accept(writer);
  return out.GetString();
}

// Calls next until the result is ready. n counts every call, the last one included, so a text read
// whole in the first call and checked in the second reports 2.
CheckedPlanText sliced(const std::string& text, std::size_t budget, int* calls = nullptr) {
  PlanTextSlices slices(text);
  int n = 1;
  while (!slices.next(budget)) ++n;
  if (calls) *calls = n;
  return slices.take();
}

// The fixture plan text; most cases are built from it by replacing one piece.
const std::string kPlan = fixturePlanText();

struct TextCase {
  const char* name;
  std::string text;
  bool plan;  // both readers take it as a plan
};

std::vector<TextCase> textCases() {
  // Twenty thousand nested arrays, opened and then closed, added as an unknown top-level member;
  // the case expects both readers to take the plan.
  std::string deep = std::string(20000, '[') + std::string(20000, ']');
  return {
      {"the example plan", kPlan, true},
      {"spaces and line breaks everywhere", "\n\t {\r\n \"schema\" : 1 ,\n" + replaced(kPlan, "{\"schema\":1,", "") + " \n", true},
      {"unknown fields, at the top and in records",
       replaced(replaced(kPlan, "{\"schema\":1,", "{\"later\":{\"a\":[1,{\"b\":null}]},\"schema\":1,\"zz\":[],"),
                "\"checkIns\":[{", "\"checkIns\":[{\"extra\":[true,false],"),
       true},
      {"escapes and other scripts", replaced(kPlan, "Ana Ruiz", "Ana \\\"R\\u00fciz\\\" \\\\ \\n Ru\xc3\xadz \xf0\x9f\x98\x80 \\ud83d\\ude00"), true},
      {"a lone surrogate read as U+FFFD", replaced(kPlan, "Ana Ruiz", "Ana \\ud800 Ruiz"), true},
      {"numbers at full precision",
       replaced(replaced(kPlan, "2150.25", "0.30000000000000004"), "\"updatedAt\":1770714000123", "\"updatedAt\":1.770714000123e12"),
       true},
      {"empty arrays", replaced(replaced(kPlan, "\"alsoIn\":[]", "\"alsoIn\":[ ]"), "{\"schema\":1,", "{\"schema\":1,\"none\":[],"), true},
      {"a repeated field", replaced(kPlan, "{\"schema\":1,", "{\"schema\":2,\"schema\":1,"), true},
      {"a byte order mark before the plan", "\xEF\xBB\xBF" + kPlan, true},
      {"a NUL after the plan", kPlan + std::string(1, '\0') + "junk", true},
      {"nothing", "", false},
      {"only spaces", "  \n", false},
      {"an array", "[" + kPlan + "]", false},
      {"a number", "42", false},
      {"an empty object", "{}", false},
      {"an object cut short", "{", false},
      {"a plan cut in half", kPlan.substr(0, kPlan.size() / 2), false},
      {"a comma before the end", replaced(kPlan, "\"isSample\":false", "\"isSample\":false,"), false},
      {"a comma opening an array", replaced(kPlan, "\"checkIns\":[", "\"checkIns\":[,"), false},
      {"a comma closing an array", replaced(kPlan, "],\"actions\"", ",],\"actions\""), false},
      {"two commas", replaced(kPlan, ",\"settings\"", ",,\"settings\""), false},
      {"a key that is no text", replaced(kPlan, "{\"schema\":1,", "{1:1,\"schema\":1,"), false},
      {"a missing colon", replaced(kPlan, "\"schema\":1", "\"schema\" 1"), false},
      {"text after the plan", kPlan + " x", false},
      {"a second plan after it", kPlan + kPlan, false},
      {"a byte order mark before a value", replaced(kPlan, "\"schema\":1", "\"schema\":\xEF\xBB\xBF" "1"), false},
      {"a number past the largest double", replaced(kPlan, "2150.25", "1e999"), false},
      {"a leading zero", replaced(kPlan, "2150.25", "02150.25"), false},
      {"deep nesting", replaced(kPlan, "{\"schema\":1,", "{\"deep\":" + deep + ",\"schema\":1,"), true},
      {"JSON that is no plan", "{\"schema\":1}", false},
      {"a plan with a broken record", replaced(kPlan, "\"measureId\":\"mq1w2e3r4t5y\"", "\"measureId\":7"), false},
  };
}

// The one-shot result is checked against the case's expectation first, so a wrongly labelled case
// fails there rather than in the sliced comparison.
TEST(PlanTextSlices, GivesTheOneShotReadersDocumentOrErrorInSlicesOfAnySize) {
  for (const TextCase& c : textCases()) {
    const CheckedPlanText once = checkPlanText(c.text);
    ASSERT_EQ(once.document != nullptr, c.plan) << c.name << ": " << once.error;
    // A budget of 1 reads one value per call, 100 reads a few, and 1 << 30 reads any of these
    // texts in a single call.
    for (const std::size_t budget : {std::size_t{1}, std::size_t{100}, std::size_t{1} << 30}) {
      SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(budget) + " bytes a call");
      const CheckedPlanText slices = sliced(c.text, budget);
      ASSERT_EQ(slices.document != nullptr, c.plan) << slices.error;
      EXPECT_EQ(slices.error, once.error);
      // Error texts are compared for every case; documents and read-back plans exist to compare
      // only when the case is a plan.
      if (!c.plan) continue;
      EXPECT_EQ(written(*slices.document), written(*once.document));
      // Both documents are turned into Plans and compared with Plan's defaulted ==, field by
      // field, extras included.
      EXPECT_TRUE(*readCheckedPlan(slices).plan == *readCheckedPlan(once).plan);
    }
  }
}

TEST(PlanTextSlices, ReadsABoundedAmountPerCall) {
  // One check-in a call at the smallest budget: the eleven check-ins alone
  // take eleven calls, and the check one more.
  int calls = 0;
  sliced(kPlan, 1, &calls);
  EXPECT_GT(calls, 11 + 20);
  sliced(kPlan, std::size_t{1} << 30, &calls);
  EXPECT_EQ(calls, 2);  // all of it read, then checked
}

// One call at budget 1 leaves the plan unread. finish must then read the rest and run the check,
// giving the one-shot reader's document.
TEST(PlanTextSlices, FinishesWhatIsLeftInOneGo) {
  PlanTextSlices slices(kPlan);
  EXPECT_FALSE(slices.next(1));
  slices.finish();
  ASSERT_TRUE(slices.done());
  const CheckedPlanText read = slices.take();
  ASSERT_TRUE(read.document);
  EXPECT_EQ(written(*read.document), written(*checkPlanText(kPlan).document));
}

}  // namespace
}  // namespace lumaro
