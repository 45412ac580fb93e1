// The patch each operation answers with must turn the page's copy of the plan
// into the core's: applied as the page applies it, it gives the very plan the
// core holds after the operation.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <string>
#include <vector>

#include "api/handle.h"
#include "plan/canonical_json.h"
#include "plan/json_object.h"

namespace lumaro {
namespace {

using rapidjson::Document;
using rapidjson::Value;

Document parse(const std::string& text) {
  Document doc;
  doc.Parse<rapidjson::kParseFullPrecisionFlag>(text.c_str(), text.size());
  return doc;
}

bool newestFirst(std::string_view list) {
  return list == "journal" || list == "motivation" || list == "proposals";
}

void applyListPatch(Value& list, const Value& patch, std::string_view name, Document::AllocatorType& alloc) {
  auto indexOf = [&](const Value& id) -> int {
    for (rapidjson::SizeType i = 0; i < list.Size(); ++i)
      if (list[i]["id"] == id) return static_cast<int>(i);
    return -1;
  };
  if (const Value* removed = field(patch, "removed"))
    for (const Value& id : removed->GetArray())
      if (int at = indexOf(id); at >= 0) list.Erase(list.Begin() + at);
  if (const Value* put = field(patch, "put")) {
    Value fresh(rapidjson::kArrayType);
    for (const Value& record : put->GetArray()) {
      if (int at = indexOf(record["id"]); at >= 0) list[at].CopyFrom(record, alloc);
      else fresh.PushBack(Value(record, alloc), alloc);
    }
    Value next(rapidjson::kArrayType);
    if (newestFirst(name))
      for (Value& r : fresh.GetArray()) next.PushBack(Value(r, alloc), alloc);
    for (Value& r : list.GetArray()) next.PushBack(Value(r, alloc), alloc);
    if (!newestFirst(name))
      for (Value& r : fresh.GetArray()) next.PushBack(Value(r, alloc), alloc);
    list = std::move(next);
  }
  if (const Value* order = field(patch, "order")) {
    Value next(rapidjson::kArrayType);
    for (const Value& id : order->GetArray()) next.PushBack(Value(list[indexOf(id)], alloc), alloc);
    list = std::move(next);
  }
}

void applyPatch(Document& plan, const Value& patch) {
  auto& alloc = plan.GetAllocator();
  if (const Value* set = field(patch, "set"))
    for (const auto& member : set->GetObject()) {
      plan.RemoveMember(member.name);
      plan.AddMember(Value(member.name, alloc), Value(member.value, alloc), alloc);
    }
  if (const Value* unset = field(patch, "unset"))
    for (const Value& name : unset->GetArray()) plan.RemoveMember(name);
  if (const Value* lists = field(patch, "lists"))
    for (const auto& member : lists->GetObject())
      applyListPatch(plan[member.name], member.value, textOf(member.name), alloc);
}

struct Core {
  CoreState state;
  Document ask(const std::string& request) { return parse(handle(state, request, 0)); }
  std::string plan() { return canonicalJson(ask(R"({"command":"plan"})")["value"]); }
};

const char* kPlan = R"({"schema":1,"updatedAt":1,"profile":{"name":"Sam","mission":"","vision":"",
  "onboardingDone":false,"scorecardsSetUp":[],"createdAt":1},
  "settings":{"businessTerms":false,"theme":"system","macCardDismissed":false},
  "goals":[{"id":"g1","scorecardId":"healthy","alsoIn":[],"area":"My Body","name":"Walk","want":"","why":"",
    "startDate":"2025-12-01","endDate":"2026-03-01","rhythm":"weekly","rank":1,"state":"active","createdAt":1},
   {"id":"g2","scorecardId":"healthy","alsoIn":[],"area":"My Body","name":"Sleep","want":"","why":"",
    "startDate":"2025-12-01","endDate":"2026-03-01","rhythm":"weekly","rank":2,"state":"active","createdAt":1,
    "helps":["g1"]}],
  "measures":[{"id":"m1","goalId":"g1","kind":"howOften","role":"do","label":"Walks","unit":"days",
    "period":"week","target":4}],
  "checkIns":[{"id":"c1","measureId":"m1","date":"2025-12-10","value":1,"at":1}],
  "actions":[],"meDos":[{"id":"d1","item":"Shoes","priority":5,"scorecards":[],"goalId":"g1","done":false,
    "createdAt":1}],
  "journal":[{"id":"j1","date":"2025-12-01","text":"Hi","goalId":"g1","createdAt":1}],"lists":[],"motivation":[],
  "proposals":[{"id":"p1","kind":"vitalFew","title":"T","reason":"R","key":"k1","state":"waiting","createdAt":1765800000000,
    "options":[{"id":"o1","label":"L","change":{"type":"batch","changes":[
      {"type":"addMeDo","item":"x","scorecards":[],"priority":8,"goalId":"g1"},
      {"type":"addMeDo","item":"y","scorecards":[],"priority":8,"goalId":"g2"}]}}]},
   {"id":"p0","kind":"balance","title":"T","reason":"R","key":"k0","state":"approved","createdAt":1,"decidedAt":1,"options":[]}],
  "points":[],"reflection":{},"assessment":{},"style":{},"personality":{},"reviewsDone":[],"isSample":false,
  "scorecards":{"money":{"name":"Cash","question":"Q","areas":["Earn"],"hue":"cobalt"}}})";

TEST(Patch, EveryOperationsPatchGivesTheCoresPlan) {
  const std::vector<std::string> operations = {
      R"({"command":"checkIn","args":{"measureId":"m1","value":2,"note":"ran"}})",
      R"({"command":"removeCheckIn","args":{"checkInId":"c1"}})",
      R"({"command":"addJournal","args":{"input":{"text":"Second"}}})",
      R"({"command":"addMotivation","args":{"input":{"kind":"quote","text":"Go"}}})",
      R"({"command":"addList","args":{"name":"Shop"}})",
      R"({"command":"toggleMeDo","args":{"meDoId":"d1"}})",
      R"({"command":"setProfile","args":{"fields":{"name":"Kim","extraField":[1]}}})",
      R"({"command":"setScorecard","args":{"scorecardId":"people","changes":{"name":"Us"}}})",
      R"({"command":"setReflection","args":{"key":"q1","value":3}})",
      R"({"command":"setGoalLine","args":{"key":"short-1","text":"Run"}})",
      R"({"command":"completeReview","args":{"weekKey":"2025-12-08"}})",
      R"({"command":"addGoalFromDraft","args":{"draft":{"scorecardId":"money","area":"Save","name":"Save","want":"",
         "why":"","weeks":8,"rhythm":"weekly","measures":[{"kind":"doneOrNot","role":"get","label":"Saved",
         "unit":"done","period":"week","target":1}],"firstAction":"Open account"}}})",
      R"({"command":"updateGoal","args":{"goalId":"g2","fields":{"name":"Sleep well"}}})",
      R"({"command":"raiseProposals","args":{"proposals":[{"id":"p9","kind":"balance","title":"T","reason":"R",
         "key":"k9","state":"waiting","createdAt":1765800000000,"options":[{"id":"o9","label":"L",
         "change":{"type":"none"}}]}]}})",
      R"({"command":"removeGoal","args":{"goalId":"g1"}})",
      R"({"command":"decideProposal","args":{"proposalId":"p1","optionId":"o1"}})",
      R"({"command":"setScorecard","args":{"scorecardId":"money","changes":{"name":"Money and Me",
         "question":"Is the way I am living working?","areas":["Earn","Spend","Save"]}}})",
      R"({"command":"setScorecard","args":{"scorecardId":"people","changes":{"name":""}}})",
      R"({"command":"setClock","args":{"now":1775800000000}})",
      R"({"command":"removeMeDo","args":{"meDoId":"nope"}})",
      R"({"command":"startFresh"})",
  };
  Core core;
  core.ask(R"({"command":"setClock","args":{"now":1765800000000}})");
  ASSERT_TRUE(core.ask(std::string(R"({"command":"openPlan","args":{"plan":)") + kPlan + "}}")["ok"].GetBool());
  for (const std::string& operation : operations) {
    Document page = parse(core.plan());
    Document answer = core.ask(operation);
    ASSERT_TRUE(answer["ok"].GetBool()) << operation << "\n" << canonicalJson(answer);
    if (answer["value"].IsObject() && answer["value"].HasMember("patch"))
      applyPatch(page, answer["value"]["patch"]);
    // Compared as values: the order of the plan's fields carries no meaning.
    EXPECT_TRUE(page == parse(core.plan())) << operation << "\n  page: " << canonicalJson(page)
                                            << "\n  core: " << core.plan();
    // The open plan's score index follows every change: its scores are those
    // of the same plan read afresh.
    const std::string today = R"("today":"2026-01-20")";
    EXPECT_EQ(canonicalJson(core.ask(R"({"command":"scores","args":{)" + today + "}}")),
              canonicalJson(core.ask(R"({"command":"scores","args":{"plan":)" + core.plan() + "," + today + "}}")))
        << operation;
  }
}

}  // namespace
}  // namespace lumaro
