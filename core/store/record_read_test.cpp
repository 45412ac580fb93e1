/*
 * Tests that mergeFields lays a JSON object of fields over a record in place, and that
 * goalDraftFrom reads a draft with its measures. On success mergeFields returns nullopt. The id
 * stays as it was, null clears an optional field, and keys the record type lacks are kept in extra
 * as raw JSON text. On a refusal it returns the problem sentence and leaves the record equal to
 * its copy from before the call. The profile goes through the same check as a whole plan. A draft
 * without its text fields is reported with a problem sentence instead of being read.
 */
#include "store/record_read.h"

#include <gtest/gtest.h>

#include "store/store_fixture.h"

namespace lumaro {
namespace {

using namespace fixture;

// Returned by value, which moves the parsed tree out to the caller; parse errors are not checked
// here.
rapidjson::Document json(const char* text) {
  rapidjson::Document doc;
  doc.Parse(text);
  return doc;
}

TEST(MergeFields, LaysGivenFieldsOverTheRecord) {
  Goal g = goal("g1");
  g.libraryId = "lib";
  // One call covers each rule checked below: the input carries a new name, a foreign id, a null
  // for an optional field and a key the goal type does not have.
  EXPECT_EQ(mergeFields(g, json(R"({"name":"Run","id":"other","libraryId":null,"mood":"new"})")), std::nullopt);
  EXPECT_EQ(g.name, "Run");
  EXPECT_EQ(g.id, "g1");          // an id never changes
  EXPECT_FALSE(g.libraryId);      // null removes an optional field
  EXPECT_EQ(g.extra, (Extra{{"mood", R"("new")"}}));  // a field this version does not know is kept
}

TEST(MergeFields, RefusesFieldsThatWouldSpoilTheRecord) {
  struct Case {
    const char* fields;
    const char* problem;
  };
  // Each case breaks one rule: a date that is not a date key, a state the goal type does not
  // accept, and the required name cleared with null.
  const Case cases[] = {
      {R"({"endDate":"soon"})", "The changed goal has a bad date."},
      {R"({"state":"paused"})", "The changed goal is not complete."},
      {R"({"name":null})", "The changed goal is missing its name or text."},
  };
  for (const Case& c : cases) {
    Goal g = goal("g1");
    const Goal before = g;
    EXPECT_EQ(mergeFields(g, json(c.fields)), c.problem) << c.fields;
    // Comparing the whole record with its copy shows that a refused merge leaves no partial change
    // behind.
    EXPECT_EQ(g, before) << c.fields;
  }
}

TEST(MergeFields, ChecksTheProfileAsThePlanCheckDoes) {
  Profile profile = plan().profile;
  // The photo check runs inside mergeFields, so a web address is refused with the plan check's own
  // sentence.
  EXPECT_EQ(mergeFields(profile, json(R"({"photo":"http://example.com/me.png"})")),
            "The profile photo is not a picture held in the plan.");
  // A plain field on the same profile still merges, so only the photo was at fault.
  EXPECT_EQ(mergeFields(profile, json(R"({"name":"Kim"})")), std::nullopt);
  EXPECT_EQ(profile.name, "Kim");
}

TEST(GoalDraftFrom, ReadsADraftAndItsMeasures) {
  const DraftRead read = goalDraftFrom(json(R"({"scorecardId":"money","area":"Save","name":"Save","want":"",
      "why":"","weeks":8,"rhythm":"weekly","measures":[{"kind":"doneOrNot","role":"get","label":"Saved",
      "unit":"done","period":"week","target":1,"note":"kept"}]})"));
  ASSERT_TRUE(read.draft) << read.problem;
  EXPECT_EQ(read.draft->scorecardId, ScorecardId::money);
  ASSERT_EQ(read.draft->measures.size(), 1u);
  EXPECT_EQ(read.draft->measures[0].kind, MeasureKind::doneOrNot);
  // The unknown note key on a measure is kept as raw JSON text with its quotes, just as on the
  // goal above.
  EXPECT_EQ(read.draft->measures[0].extra, (Extra{{"note", R"("kept")"}}));

  // With only a scorecard given, the read reports this problem sentence rather than a draft; in
  // the full draft above, empty want and why were accepted.
  EXPECT_EQ(goalDraftFrom(json(R"({"scorecardId":"money"})")).problem, "The goal draft is missing text.");
}

}  // namespace
}  // namespace lumaro
