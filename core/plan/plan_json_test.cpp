/*
 * Tests reading plan text into records and writing it back. The example plan must read into known
 * values and write back byte for byte. Unknown fields at every level must survive, with known
 * fields first and unknown ones after. Empty optional fields are left out, and bad text is refused
 * with the check's sentence. planWithUnknownFields builds the richest input by editing the example
 * plan with JSON pointers.
 */
#include "plan/plan_json.h"

#include <gtest/gtest.h>
#include <rapidjson/pointer.h>

#include <string>

#include "plan/canonical_json.h"
#include "plan/plan_fixture.h"

namespace lumaro {
namespace {

// A failed read is recorded with its error, but an empty plan is still returned so the test can go
// on.
Plan readOrFail(const std::string& text) {
  PlanRead read = readPlan(text);
  EXPECT_TRUE(read.plan.has_value()) << read.error;
  return read.plan.value_or(Plan{});
}

TEST(ReadPlan, ReadsTheExamplePlanIntoRecords) {
  const Plan plan = readOrFail(fixturePlanText());
  ASSERT_EQ(plan.goals.size(), 2u);
  EXPECT_EQ(plan.goals[0].scorecardId, ScorecardId::healthy);
  EXPECT_EQ(plan.goals[0].alsoIn, std::vector<ScorecardId>{ScorecardId::better});
  EXPECT_EQ(plan.goals[0].rhythm, Rhythm::twiceWeekly);
  EXPECT_EQ(plan.goals[0].helps, std::vector<std::string>{"g7m3x8wv2c4d"});
  EXPECT_EQ(plan.goals[1].scorecardId, ScorecardId::money);
  EXPECT_EQ(plan.goals[1].libraryId, std::nullopt);
  ASSERT_EQ(plan.measures.size(), 3u);
  EXPECT_EQ(plan.measures[1].kind, MeasureKind::howItFeels);
  EXPECT_EQ(plan.measures[1].role, MeasureRole::getting);
  // 2450.5 is exact in a double, so comparing with == is exact too.
  EXPECT_EQ(plan.measures[2].start, 2450.5);
  EXPECT_EQ(plan.measures[0].start, std::nullopt);
  ASSERT_EQ(plan.checkIns.size(), 11u);
  EXPECT_EQ(plan.checkIns[10].value, 2150.25);
  EXPECT_EQ(plan.checkIns[9].note, "Felt great after the long run");
  EXPECT_EQ(plan.actions[0].repeat, Repeat::daily);
  EXPECT_EQ(plan.actions[1].repeat, std::nullopt);
  EXPECT_EQ(plan.journal[0].text, "Ran in the rain and \"loved\" it.\nKnee fine.");
  EXPECT_EQ(plan.journal[0].mood, 4);
  ASSERT_EQ(plan.proposals.size(), 2u);
  // The change is compact canonical text, not records.
  EXPECT_EQ(plan.proposals[0].options[0].change,
            R"({"type":"batch","changes":[{"type":"addAction","goalId":"g4k2p9qz1a0b",)"
            R"("text":"Run before work on Mondays","kind":"habit","repeat":"weekly"},)"
            R"({"type":"moveDate","goalId":"g4k2p9qz1a0b","endDate":"2026-05-25"}]})");
  EXPECT_EQ(plan.proposals[1].scorecardId, ScorecardId::better);
  EXPECT_EQ(plan.proposals[1].state, ProposalState::approved);
  ASSERT_EQ(plan.reflection.size(), 2u);
  EXPECT_EQ(plan.reflection[0].second, Answer(std::string("Health, family, calm")));
  EXPECT_EQ(plan.reflection[1].second, Answer(7.0));
  ASSERT_TRUE(plan.scorecards.has_value());
  EXPECT_EQ(plan.scorecards->at(0).first, ScorecardId::money);
  EXPECT_EQ(plan.scorecards->at(0).second.areas.size(), 3u);
  EXPECT_EQ(plan.settings.theme, Theme::dark);
  // The example plan has no unknown top-level fields.
  EXPECT_TRUE(plan.extra.empty());
}

TEST(PlanToJson, WritesTheExamplePlanByteForByte) {
  const std::string text = fixturePlanText();
  // The fixture is in the writer's order, so reading then writing must give the same bytes.
  EXPECT_EQ(planToJson(readOrFail(text)), text);
}

// Adds unknown fields at each level of the example plan: the plan, each kind
// of record, and records nested in records (with a Kinfold link and a count
// of steps, which the example plan lacks).
std::string planWithUnknownFields() {
  rapidjson::Document doc;
  parseJson(doc, fixturePlanText());
  const char* places[] = {
      "",
      "/profile",
      "/settings",
      "/goals/0",
      "/measures/2",
      "/checkIns/4",
      "/actions/1",
      "/meDos/0",
      "/journal/1",
      "/lists/0",
      "/lists/0/lines/1",
      "/motivation/0",
      "/proposals/0",
      "/proposals/0/options/1",
      "/proposals/0/options/0/change/changes/1",
      "/points/2",
      "/scorecards/money",
  };
  // The example plan has no supports, so one is built with all four known names plus one unknown
  // name.
  rapidjson::Pointer("/goals/0/supports").Set(doc, rapidjson::Value(rapidjson::kObjectType));
  for (const char* name : {"weId", "goalId", "weName", "goalName"}) {
    rapidjson::Pointer(std::string("/goals/0/supports/") + name).Set(doc, name);
  }
  rapidjson::Pointer("/goals/0/supports/color").Set(doc, "teal");
  // The link comes before `createdAt` in the writer's order.
  const double createdAt = rapidjson::Pointer("/goals/0/createdAt").Get(doc)->GetDouble();
  // Erasing and setting again moves createdAt to the end of the goal, behind the new supports
  // member.
  rapidjson::Pointer("/goals/0/createdAt").Erase(doc);
  rapidjson::Pointer("/goals/0/createdAt").Set(doc, createdAt);
  // Parsed into doc's allocator, so the value stays valid once it is moved into doc and partial
  // goes away.
  rapidjson::Document partial(&doc.GetAllocator());
  partial.Parse(R"({"added":1,"of":3,"started":1767258000000})");
  rapidjson::Pointer("/proposals/0/partial").Set(doc, partial);
  // The empty place is the root, so the first pass adds the two fields to the plan itself.
  for (const char* place : places) {
    rapidjson::Document extra(&doc.GetAllocator());
    extra.Parse(R"({"level":[1,{"deep":"é\n"}],"since":2.5e-7,"none":null})");
    rapidjson::Pointer(std::string(place) + "/future").Set(doc, extra);
    rapidjson::Pointer(std::string(place) + "/flag").Set(doc, true);
  }
  return canonicalJson(doc);
}

TEST(PlanToJson, KeepsUnknownFieldsEverywhere) {
  // The unknown fields were added after the known ones, which is the
  // writer's own order, so the text comes back unchanged.
  const std::string text = planWithUnknownFields();
  const Plan plan = readOrFail(text);
  EXPECT_EQ(planToJson(plan), text);

  // Nested values are kept as canonical text, so 2.5e-7 and null come back as written.
  const Extra expected = {{"future", R"({"level":[1,{"deep":"é\n"}],"since":2.5e-7,"none":null})"},
                          {"flag", "true"}};
  EXPECT_EQ(plan.extra, expected);
  EXPECT_EQ(plan.profile.extra, expected);
  EXPECT_EQ(plan.lists[0].lines[1].extra, expected);
  EXPECT_EQ(plan.proposals[0].options[1].extra, expected);
  EXPECT_EQ(plan.scorecards->at(0).second.extra, expected);
  ASSERT_TRUE(plan.goals[0].supports.has_value());
  EXPECT_EQ(plan.goals[0].supports->extra, (Extra{{"color", R"("teal")"}}));
  ASSERT_TRUE(plan.proposals[0].partial.has_value());
  // Unknown fields of a nested record sit in that record's extra, not in its parent's.
  EXPECT_EQ(plan.proposals[0].partial->extra, (Extra{{"started", "1767258000000"}}));
  // Unknown fields of a change stay inside the change's own text.
  EXPECT_NE(plan.proposals[0].options[0].change.find(R"("flag":true)"), std::string::npos);
}

TEST(PlanToJson, ARoundTripGivesTheSamePlan) {
  for (const std::string& text : {fixturePlanText(), planWithUnknownFields()}) {
    const Plan first = readOrFail(text);
    // Comparing records, not text, checks that reading what was written loses nothing.
    EXPECT_EQ(readOrFail(planToJson(first)), first);
  }
}

TEST(PlanToJson, PutsKnownFieldsFirstThenUnknownOnesInJavaScriptOrder) {
  // Out of order on the way in, and settings given twice: JSON.parse keeps
  // the place of the first and the value of the last, and lists "9" first.
  std::string text = fixturePlanText();
  // Inserting just after the opening brace puts z ahead of every known field.
  text.insert(1, R"("z":1,)");
  text.insert(
      text.size() - 1,
      R"(,"settings":{"theme":"light","macCardDismissed":false,"businessTerms":true},"9":[])");
  const Plan plan = readOrFail(text);
  EXPECT_EQ(plan.settings.theme, Theme::light);
  // Both unknown fields land in extra, and the second settings object is read as a known field.
  EXPECT_EQ(plan.extra, (Extra{{"9", "[]"}, {"z", "1"}}));
  const std::string written = planToJson(plan);
  EXPECT_NE(
      written.find(R"("settings":{"businessTerms":true,"theme":"light","macCardDismissed":false})"),
      std::string::npos);
  // The last 14 characters are the two unknown fields and the closing brace, so unknown fields
  // follow every known one.
  EXPECT_EQ(written.substr(written.size() - 14), R"(,"9":[],"z":1})");
}

TEST(PlanToJson, KeepsAnswerKeysInJavaScriptOrder) {
  std::string text = fixturePlanText();
  const std::string from = R"("reflection":{)";
  // Inserted ahead of the example's two answers: "12" moves to the front as an integer key, and
  // the second "b" keeps the first one's place with its own value.
  text.insert(text.find(from) + from.size(), R"("b":"x","12":3,"a":"y","b":"z",)");
  const Plan plan = readOrFail(text);
  std::vector<std::string> keys;
  for (const auto& entry : plan.reflection) keys.push_back(entry.first);
  EXPECT_EQ(keys, (std::vector<std::string>{"12", "b", "a", "values-1", "energy-scale"}));
  EXPECT_EQ(plan.reflection[1].second, Answer(std::string("z")));
}

TEST(PlanToJson, LeavesOutEmptyOptionalFields) {
  Plan plan = readOrFail(fixturePlanText());
  // One optional of each kind is cleared: two top-level maps, a goal's optional text and a goal's
  // optional list.
  plan.goalLines.reset();
  plan.scorecards.reset();
  plan.goals[0].libraryId.reset();
  plan.goals[0].helps.reset();
  const std::string text = planToJson(plan);
  // scorecards is searched with its brace because other fields, such as scorecardsSetUp, contain
  // the bare name.
  for (const char* name : {"\"goalLines\"", "\"scorecards\":{", "\"libraryId\"", "\"helps\""}) {
    EXPECT_EQ(text.find(name), std::string::npos) << name;
  }
  EXPECT_EQ(readOrFail(text), plan);
}

TEST(PlanToJson, NeverWritesAPlanThatCannotBeReadBack) {
  Plan plan = readOrFail(fixturePlanText());
  // An empty change text and an empty extra value are not JSON. The writer puts {"type":"none"}
  // and null in their place so the output still reads.
  plan.proposals[1].options[0].change.clear();
  plan.goals[0].extra.emplace_back("lost", "");
  const Plan back = readOrFail(planToJson(plan));
  EXPECT_EQ(back.proposals[1].options[0].change, R"({"type":"none"})");
  EXPECT_EQ(back.goals[0].extra, (Extra{{"lost", "null"}}));
}

TEST(WritePlan, EmbedsThePlanInALargerAnswer) {
  const Plan plan = readOrFail(fixturePlanText());
  JsonWriter out;
  out.startObject();
  out.key("ok");
  out.boolean(true);
  out.key("plan");
  writePlan(plan, out);
  out.key("notes");
  out.startArray();
  out.string("a\tb");
  out.number(0.5);
  out.null();
  out.endArray();
  out.endObject();
  // The plan sits inside the larger object exactly as planToJson writes it alone.
  EXPECT_EQ(out.text(),
            R"({"ok":true,"plan":)" + fixturePlanText() + R"(,"notes":["a\tb",0.5,null]})");
}

TEST(ReadPlan, RefusesTextThatIsNotAPlan) {
  // Every failure to parse, including trailing text and NaN, gives the same sentence. A parsed
  // object that lacks its header gets a sentence of its own.
  const std::pair<std::string, std::string> cases[] = {
      {"", "This is not a Lumaro plan."},
      {"not json", "This is not a Lumaro plan."},
      {"{\"schema\":1,}", "This is not a Lumaro plan."},
      {fixturePlanText() + "x", "This is not a Lumaro plan."},
      {"{\"schema\":NaN}", "This is not a Lumaro plan."},
      {"[]", "This is not a Lumaro plan."},
      {"{\"schema\":1}", "The plan is missing its header."},
  };
  for (const auto& [text, error] : cases) {
    const PlanRead read = readPlan(text);
    EXPECT_FALSE(read.plan.has_value()) << text.substr(0, 40);
    EXPECT_EQ(read.error, error) << text.substr(0, 40);
  }
}

TEST(ReadPlan, AllowsAByteOrderMark) {
  // A plan file saved by an editor may start with one; the page's file
  // reader drops it before parsing, and so does this.
  EXPECT_TRUE(readPlan("\xEF\xBB\xBF" + fixturePlanText()).plan.has_value());
}

TEST(ReadPlan, AllowsWhiteSpaceAndExactNumbers) {
  std::string text = " \n" + fixturePlanText() + "\t\r\n";
  // 1.0e0 and a number with more digits than a double holds must still read as 1 and 2450.5.
  // Writing then gives back the fixture's own spelling.
  text.replace(text.find(R"("schema":1)"), 10, R"("schema":1.0e0)");
  text.replace(text.find("2450.5"), 6, "2450.50000000000000000001");
  const Plan plan = readOrFail(text);
  EXPECT_EQ(plan.schema, 1);
  EXPECT_EQ(plan.measures[2].start, 2450.5);
  EXPECT_EQ(planToJson(plan), fixturePlanText());
}

TEST(ReadPlan, SurvivesADeeplyNestedUnknownField) {
  // A hundred thousand nested arrays in an unknown field must not make the read fail.
  const int depth = 100000;
  std::string text = fixturePlanText();
  text.insert(1, "\"deep\":" + std::string(depth, '[') + std::string(depth, ']') + ",");
  const Plan plan = readOrFail(text);
  ASSERT_EQ(plan.extra.size(), 1u);
  // The canonical text of the nest is its brackets with no spaces, 2 × 100000 characters.
  EXPECT_EQ(plan.extra[0].second.size(), 2u * depth);
}

}  // namespace
}  // namespace lumaro
