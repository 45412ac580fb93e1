/*
 * Tests the JSON boundary of the goal builder. It writes a goal draft read from a sentence and a
 * SMART report, then reads a card whose measure numbers arrive as typed text or as JSON numbers.
 * Last, it checks the exact error sentence each malformed card yields. readCard parses the text
 * and passes the document to readSmartCard, so every reading test goes through that one path.
 */
#include "drafting/drafting_json.h"

#include <gtest/gtest.h>

#include "drafting/sentence_reader.h"
#include "plan/json_parse.h"

namespace lumaro {
namespace {

// A parse failure marks the test failed but does not stop it, so readSmartCard still runs on the
// document and the case's own checks still report.
CardRead readCard(std::string_view text) {
  rapidjson::Document doc;
  EXPECT_TRUE(parseJson(doc, text)) << text;
  return readSmartCard(doc);
}

TEST(DraftingJson, WritesADraftWithNumbersAsNumbers) {
  JsonWriter out;
  // The expected text shows the "10,000" target written as the bare number 10000. alsoIn is absent
  // because the draft holds no other scorecards, and libraryId is present because the sentence
  // matched a library goal.
  writeGoalDraft(out, readGoalSentence("Walk 10,000 steps a day", std::nullopt, "2026-03-10"));
  EXPECT_EQ(out.text(),
            "{\"scorecardId\":\"healthy\",\"area\":\"My Body\",\"name\":\"Walk 10,000 steps a day\","
            "\"want\":\"I want to walk 10,000 steps a day.\",\"why\":\"\",\"weeks\":12,\"rhythm\":\"daily\","
            "\"measures\":[{\"kind\":\"howMuch\",\"role\":\"do\",\"label\":\"Steps per day\",\"unit\":\"steps\","
            "\"period\":\"day\",\"target\":10000}],\"firstAction\":\"Check how many steps I take on a normal day\","
            "\"libraryId\":\"h-walk-daily-steps\"}");
}

TEST(DraftingJson, WritesAReport) {
  // A card that is empty apart from its end label. The report's first line then flags the missing
  // name, and the score comes out as 1.
  SmartCard card;
  card.endLabel = "Jun 2";
  JsonWriter out;
  writeSmartReport(out, smartReport(card));
  // rfind with position 0 can only match at the very start, so comparing its result to 0 is a
  // prefix test.
  EXPECT_EQ(out.text().rfind(
                "{\"lines\":[{\"letter\":\"specific\",\"word\":\"Specific\",\"ok\":false,\"text\":\"Give it a name", 0),
            0u);
  EXPECT_NE(out.text().find("\"score\":1,\"summary\":\"Fill in the card"), std::string::npos);
}

TEST(DraftingJson, ReadsACardWithTypedNumbers) {
  // The first measure's target "7,000" is kept verbatim as text. The second measure's target is
  // the JSON number 70 and is read back as the text "70". The missing want becomes empty, and the
  // second measure has no period, so it takes week.
  CardRead read = readCard(
      R"({"name":"Walk more","weeks":6,"rhythm":"daily","measures":[)"
      R"({"kind":"howMuch","role":"do","label":"Steps","unit":"steps","period":"day","target":"7,000"},)"
      R"({"kind":"moveNumber","role":"get","label":"Weight","unit":"kg","target":70,"start":"72.5"}]})");
  ASSERT_TRUE(read.card) << read.error;
  EXPECT_EQ(read.card->name, "Walk more");
  EXPECT_EQ(read.card->want, "");
  EXPECT_EQ(read.card->weeks, 6);
  EXPECT_EQ(read.card->rhythm, Rhythm::daily);
  ASSERT_EQ(read.card->measures.size(), 2u);
  EXPECT_EQ(read.card->measures[0].target, "7,000");
  EXPECT_EQ(read.card->measures[0].period, Period::day);
  EXPECT_EQ(read.card->measures[1].kind, MeasureKind::moveNumber);
  // The JSON role "get" maps to MeasureRole::getting, and "do" to the doing role.
  EXPECT_EQ(read.card->measures[1].role, MeasureRole::getting);
  EXPECT_EQ(read.card->measures[1].target, "70");
  EXPECT_EQ(read.card->measures[1].start, "72.5");
  EXPECT_EQ(read.card->measures[1].period, Period::week);
}

TEST(DraftingJson, SaysWhatIsWrongWithACard) {
  // Each case supplies the fields that are checked earlier, so the error comes from the field
  // under test; this pins the order object, weeks, rhythm, name, measures. Within a measure the
  // order is kind, role, period, then the text fields. Weeks given as the text "6" is rejected,
  // unlike measure targets. Measures are counted from 1 in the messages.
  const std::pair<const char*, const char*> cases[] = {
      {"[]", "The card is not a JSON object."},
      {R"({"rhythm":"daily"})", "The card's weeks is not a number."},
      {R"({"weeks":"6","rhythm":"daily"})", "The card's weeks is not a number."},
      {R"({"weeks":6})", "The card's rhythm is not daily, twiceWeekly or weekly."},
      {R"({"weeks":6,"rhythm":"daily","name":3})", "The card's name is not text."},
      {R"({"weeks":6,"rhythm":"daily","measures":{}})", "The card's measures are not a list."},
      {R"({"weeks":6,"rhythm":"daily","measures":[3]})", "Measure 1 of the card is not a JSON object."},
      {R"({"weeks":6,"rhythm":"daily","measures":[{"kind":"lots","role":"do"}]})",
       "Measure 1 of the card has no kind it knows (howOften, howMuch, ...)."},
      {R"({"weeks":6,"rhythm":"daily","measures":[{"kind":"howMuch","role":"doing"}]})",
       "Measure 1 of the card has a role that is not do or get."},
      {R"({"weeks":6,"rhythm":"daily","measures":[{"kind":"howMuch","role":"do","period":"month"}]})",
       "Measure 1 of the card has a period that is not day or week."},
      {R"({"weeks":6,"rhythm":"daily","measures":[{"kind":"howMuch","role":"do","label":[]}]})",
       "Measure 1 of the card has a label, unit, target or start that is not text."},
  };
  for (auto [text, error] : cases) {
    CardRead read = readCard(text);
    EXPECT_FALSE(read.card) << text;
    EXPECT_EQ(read.error, error) << text;
  }
}

}  // namespace
}  // namespace lumaro
