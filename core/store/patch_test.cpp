// The patch each operation answers with must turn the page's copy of the plan
// into the core's: applied as the page applies it, it gives the very plan the
// core holds after the operation.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <string>
#include <vector>

#include "api/handle.h"
#include "plan/canonical_json.h"
#include "plan/ids.h"
#include "plan/json_object.h"

namespace lumaro {
namespace {

using rapidjson::Document;
using rapidjson::Value;

// Parsed at full precision, so large numbers such as millisecond times read back exactly and the
// page and core documents compare equal as values.
Document parse(const std::string& text) {
  Document doc;
  doc.Parse<rapidjson::kParseFullPrecisionFlag>(text.c_str(), text.size());
  return doc;
}

// The page's own list of newest-first lists, kept alongside the core's `putsNewFirst`; the two
// must name the same three lists or placement of new records would differ.
bool newestFirst(std::string_view list) {
  return list == "journal" || list == "motivation" || list == "proposals";
}

// Applies one list's patch as the page does: removals first, then puts, then an explicit order.
// For journal [a, b] and put [b', c], b' replaces b in place and c goes in front, giving [c, a,
// b']. For goals the same put gives [a, b', c].
void applyListPatch(Value& list, const Value& patch, std::string_view name, Document::AllocatorType& alloc) {
  // Finds the first record carrying the id, or returns -1. The scan is linear and runs again on
  // every call, so it sees the list after each erase.
  auto indexOf = [&](const Value& id) -> int {
    for (rapidjson::SizeType i = 0; i < list.Size(); ++i)
      if (list[i]["id"] == id) return static_cast<int>(i);
    return -1;
  };
  // As the page does: every record of a removed id goes, and a put record
  // takes the place of the first record of its id.
  if (const Value* removed = field(patch, "removed"))
    for (const Value& id : removed->GetArray())
      for (int at = indexOf(id); at >= 0; at = indexOf(id)) list.Erase(list.Begin() + at);
  // Records whose id is already in the list are replaced before the new ones are gathered, so
  // replaced records keep their places and only unknown ids count as new.
  if (const Value* put = field(patch, "put")) {
    Value fresh(rapidjson::kArrayType);
    for (const Value& record : put->GetArray()) {
      if (int at = indexOf(record["id"]); at >= 0) list[at].CopyFrom(record, alloc);
      else fresh.PushBack(Value(record, alloc), alloc);
    }
    Value next(rapidjson::kArrayType);
    // For newest-first lists the new records go ahead of the old ones in the order the put list
    // gives: put [c, d] yields [c, d, old...].
    if (newestFirst(name))
      for (Value& r : fresh.GetArray()) next.PushBack(Value(r, alloc), alloc);
    for (Value& r : list.GetArray()) next.PushBack(Value(r, alloc), alloc);
    if (!newestFirst(name))
      for (Value& r : fresh.GetArray()) next.PushBack(Value(r, alloc), alloc);
    list = std::move(next);
  }
  // The list is rebuilt from the order alone, each id taking the first record with that id. Every
  // id in the order must already name a record here once removals and puts are done.
  if (const Value* order = field(patch, "order")) {
    Value next(rapidjson::kArrayType);
    for (const Value& id : order->GetArray()) next.PushBack(Value(list[indexOf(id)], alloc), alloc);
    list = std::move(next);
  }
}

// Applies the patch in the order set, unset, lists. A field that is set replaces the page's value
// whole.
void applyPatch(Document& plan, const Value& patch) {
  auto& alloc = plan.GetAllocator();
  if (const Value* set = field(patch, "set"))
    for (const auto& member : set->GetObject()) {
      // The old member is removed first because rapidjson's AddMember does not check for names
      // already present and would leave two members with one name.
      plan.RemoveMember(member.name);
      plan.AddMember(Value(member.name, alloc), Value(member.value, alloc), alloc);
    }
  if (const Value* unset = field(patch, "unset"))
    for (const Value& name : unset->GetArray()) plan.RemoveMember(name);
  if (const Value* lists = field(patch, "lists"))
    for (const auto& member : lists->GetObject())
      applyListPatch(plan[member.name], member.value, textOf(member.name), alloc);
}

// Stands in for the page's link to the core. Every request goes through `handle` against one
// `CoreState`, so state carries over from one request to the next.
struct Core {
  CoreState state;
  Document ask(const std::string& request) { return parse(handle(state, request, 0)); }
  // The core's current plan in canonical form, used both as the page's starting copy and as the
  // expected result.
  std::string plan() { return canonicalJson(ask(R"({"command":"plan"})")["value"]); }
};

// Runs the operations one by one; after each, the page's copy with the patch
// applied must be the core's plan.
void followEveryPatch(Core& core, const std::vector<std::string>& operations) {
  for (const std::string& operation : operations) {
    // The page's copy is taken before each operation, so each patch is checked against exactly the
    // plan it was made for.
    Document page = parse(core.plan());
    Document answer = core.ask(operation);
    ASSERT_TRUE(answer["ok"].GetBool()) << operation << "\n" << canonicalJson(answer);
    // An answer without a patch must leave the plan unchanged, because the page's untouched copy
    // is still compared with the core's plan.
    if (answer["value"].IsObject() && answer["value"].HasMember("patch"))
      applyPatch(page, answer["value"]["patch"]);
    // Compared as values: the order of the plan's fields carries no meaning.
    EXPECT_TRUE(page == parse(core.plan())) << operation << "\n  page: " << canonicalJson(page)
                                            << "\n  core: " << core.plan();
    // The open plan's score index follows every change: its scores are those
    // of the same plan read afresh.
    const std::string today = R"("today":"2026-01-20")";
    // Without a `plan` argument the scores come from the open plan's kept index; with one they are
    // worked out from the plan given. The day is fixed so that both calls score the same day.
    EXPECT_EQ(canonicalJson(core.ask(R"({"command":"scores","args":{)" + today + "}}")),
              canonicalJson(core.ask(R"({"command":"scores","args":{"plan":)" + core.plan() + "," + today + "}}")))
        << operation;
  }
}

// Fills every list and several keyed fields. It includes a waiting proposal whose option adds Me
// Dos to goals g1 and g2, an approved proposal, and an override of the money scorecard, so the
// operations below touch each kind of change.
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
  // Runs in sequence on one plan. Goal g1 is removed before proposal p1, whose option adds a Me Do
  // to g1, is decided. The last operations cover a clock change, an id that matches no record, and
  // starting fresh.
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
  // The clock is set before the plan opens, so every new id and time the operations make depends
  // only on this start.
  Core core;
  core.ask(R"({"command":"setClock","args":{"now":1765800000000}})");
  ASSERT_TRUE(core.ask(std::string(R"({"command":"openPlan","args":{"plan":)") + kPlan + "}}")["ok"].GetBool());
  followEveryPatch(core, operations);
}

// A plan written before the store kept ids unique, with two records under one
// id in each list: an operation by id acts on one of them, and the page's
// copy still follows the core's.
const char* kTwinsPlan = R"({"schema":1,"updatedAt":1,"profile":{"name":"Sam","mission":"","vision":"",
  "onboardingDone":false,"scorecardsSetUp":[],"createdAt":1},
  "settings":{"businessTerms":false,"theme":"system","macCardDismissed":false},
  "goals":[{"id":"g1","scorecardId":"healthy","alsoIn":[],"area":"My Body","name":"Walk","want":"","why":"",
    "startDate":"2025-12-01","endDate":"2026-03-01","rhythm":"weekly","rank":1,"state":"active","createdAt":1},
   {"id":"g1","scorecardId":"healthy","alsoIn":[],"area":"My Body","name":"Sleep","want":"","why":"",
    "startDate":"2025-12-01","endDate":"2026-03-01","rhythm":"weekly","rank":2,"state":"active","createdAt":1}],
  "measures":[{"id":"m1","goalId":"g1","kind":"howOften","role":"do","label":"Walks","unit":"days",
    "period":"week","target":4},{"id":"m1","goalId":"g1","kind":"howOften","role":"do","label":"Naps",
    "unit":"days","period":"week","target":2}],
  "checkIns":[{"id":"c1","measureId":"m1","date":"2025-12-10","value":1,"at":1},
    {"id":"c1","measureId":"m1","date":"2025-12-11","value":2,"at":2}],
  "actions":[{"id":"a1","goalId":"g1","text":"Shoes","kind":"task","doneDates":[],"done":false,"order":0,"createdAt":1},
    {"id":"a1","goalId":"g1","text":"Socks","kind":"task","doneDates":[],"done":false,"order":1,"createdAt":1}],
  "meDos":[{"id":"d1","item":"Call","priority":5,"scorecards":[],"done":false,"createdAt":1},
    {"id":"d1","item":"Write","priority":5,"scorecards":[],"done":false,"createdAt":1}],
  "journal":[{"id":"j1","date":"2025-12-01","text":"One","createdAt":1},
    {"id":"j1","date":"2025-12-02","text":"Two","createdAt":1}],
  "lists":[{"id":"l1","name":"Shop","lines":[],"createdAt":1},{"id":"l1","name":"Pack","lines":[],"createdAt":1}],
  "motivation":[{"id":"mo1","kind":"quote","text":"Go","createdAt":1},
    {"id":"mo1","kind":"quote","text":"On","createdAt":1}],
  "proposals":[{"id":"p1","kind":"balance","title":"T","reason":"R","key":"k1","state":"waiting",
    "createdAt":1765800000000,"options":[{"id":"o1","label":"L","change":{"type":"none"}}]},
   {"id":"p1","kind":"balance","title":"T","reason":"R","key":"k2","state":"waiting",
    "createdAt":1765800000000,"options":[{"id":"o1","label":"L","change":{"type":"none"}}]}],
  "points":[{"id":"pt1","reason":"Check-in","amount":1,"at":1},{"id":"pt1","reason":"Check-in","amount":1,"at":2}],
  "reflection":{},"assessment":{},"style":{},"personality":{},"reviewsDone":[],"isSample":false})";

TEST(Patch, AnOperationByIdOnAPlanWithTwinIdsActsOnOneRecordAndThePageFollows) {
  Core core;
  core.ask(R"({"command":"setClock","args":{"now":1765800000000}})");
  ASSERT_TRUE(core.ask(std::string(R"({"command":"openPlan","args":{"plan":)") + kTwinsPlan + "}}")["ok"].GetBool());
  followEveryPatch(core, {
                             R"({"command":"removeCheckIn","args":{"checkInId":"c1"}})",
                             R"({"command":"toggleMeDo","args":{"meDoId":"d1"}})",
                             R"({"command":"updateMeDo","args":{"meDoId":"d1","fields":{"item":"Ring"}}})",
                             R"({"command":"removeMeDo","args":{"meDoId":"d1"}})",
                             R"({"command":"toggleActionDone","args":{"actionId":"a1"}})",
                             R"({"command":"removeAction","args":{"actionId":"a1"}})",
                             R"({"command":"updateJournal","args":{"entryId":"j1","fields":{"text":"Un"}}})",
                             R"({"command":"removeJournal","args":{"entryId":"j1"}})",
                             R"({"command":"updateList","args":{"listId":"l1","fields":{"name":"Buy"}}})",
                             R"({"command":"removeList","args":{"listId":"l1"}})",
                             R"({"command":"removeMotivation","args":{"keepsakeId":"mo1"}})",
                             R"({"command":"decideProposal","args":{"proposalId":"p1","optionId":"o1"}})",
                             R"({"command":"reorderGoals","args":{"scorecardId":"healthy","ids":["g1"]}})",
                             R"({"command":"updateMeasure","args":{"measureId":"m1","fields":{"target":5}}})",
                             R"({"command":"removeMeasure","args":{"measureId":"m1"}})",
                             R"({"command":"removeGoal","args":{"goalId":"g1"}})",
                         });
  // One of each pair is left, except what the second removal took with it.
  Document plan = parse(core.plan());
  // Collects one text field from each record of a list, in list order.
  const auto texts = [&](const char* list, const char* name) {
    std::vector<std::string> out;
    for (const Value& record : plan[list].GetArray()) out.emplace_back(textOf(record[name]));
    return out;
  };
  // The removal took the first check-in under c1, the one dated the 10th.
  EXPECT_EQ(texts("checkIns", "date"), std::vector<std::string>{"2025-12-11"});
  // Toggling, editing and removing under d1 each acted on the first Me Do, "Call", so "Write" is
  // left.
  EXPECT_EQ(texts("meDos", "item"), std::vector<std::string>{"Write"});
  EXPECT_EQ(texts("actions", "text"), std::vector<std::string>{"Socks"});
  EXPECT_EQ(texts("journal", "text"), std::vector<std::string>{"Two"});
  EXPECT_EQ(texts("lists", "name"), std::vector<std::string>{"Pack"});
  EXPECT_EQ(texts("motivation", "text"), std::vector<std::string>{"On"});
  // Deciding p1 approved the first of the pair and left the second waiting, in their original
  // order.
  EXPECT_EQ(texts("proposals", "state"), (std::vector<std::string>{"approved", "waiting"}));
  // The second goal of the id still owns the actions; the second measure, the check-in.
  EXPECT_EQ(texts("goals", "name"), std::vector<std::string>{"Sleep"});
  // Removing the first m1 left "Naps" as the only measure.
  EXPECT_EQ(texts("measures", "label"), std::vector<std::string>{"Naps"});
  // After the earlier reorder and the removal of the first g1, the goal left keeps rank 2.
  EXPECT_EQ(plan["goals"][0]["rank"].GetDouble(), 2);
  // Of the two "Check-in" entries one went with the removed check-in, and toggling d1 to done
  // added "Me Do done".
  EXPECT_EQ(texts("points", "reason"), (std::vector<std::string>{"Check-in", "Me Do done"}));
}

TEST(Patch, ACheckInOnAPlanWhoseIdsWouldRepeatGetsAnIdOfItsOwn) {
  // Every session used to draw the same random digits, so a later session's
  // new id could be one the plan already held at the same time digits.
  Core core;
  core.ask(R"({"command":"setClock","args":{"now":1765800000000}})");
  core.ask(R"({"command":"seedIds","args":{"seed":5}})");
  // Replays the draws the core makes from seed 5 under the same clock. The first draw gives the id
  // the core would make first; the second gives the one it must fall back to.
  Mulberry32 ahead = seededRandom(5);
  const std::string taken = makeId("c", ahead.next(), 1765800000000);
  const std::string next = makeId("c", ahead.next(), 1765800000000);
  Document twins = parse(kTwinsPlan);
  // Gives the plan's first check-in the id the core would draw first, so the new check-in must
  // skip it.
  twins["checkIns"][0]["id"].SetString(taken.c_str(), twins.GetAllocator());
  ASSERT_TRUE(core.ask(R"({"command":"openPlan","args":{"plan":)" + canonicalJson(twins) + "}}")["ok"].GetBool());
  Document answer = core.ask(R"({"command":"checkIn","args":{"measureId":"m1","value":3}})");
  ASSERT_TRUE(answer["ok"].GetBool()) << canonicalJson(answer);
  // The id comes from the second draw: on meeting an id the plan already holds, the core draws
  // again rather than reuse it.
  EXPECT_EQ(textOf(answer["value"]["result"]["id"]), next);
}

}  // namespace
}  // namespace lumaro
