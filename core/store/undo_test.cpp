// Undo and redo through the core: every step of a run of store operations,
// undone with the inverse the page makes of its patch, gives back the plan
// before it, and redone with its patch gives the plan after it, byte for
// byte; the page's copy follows every answer.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <random>
#include <string>
#include <vector>

#include "api/handle.h"
#include "plan/canonical_json.h"
#include "plan/json_object.h"
#include "store/history_fixture.h"

namespace lumaro {
namespace {

using history_test::inverseOf;
using rapidjson::Document;
using rapidjson::Value;

// A fixed clock for every request, so stamps repeat and the final plan can match byte for byte.
constexpr double kNow = 1768910400000;  // 2026-01-20, noon
// The day passed as today when opening the example plan and when asking for scores.
constexpr const char* kToday = "2026-01-20";

// Full precision keeps numbers unchanged through a parse and a rewrite, which the byte-for-byte
// comparisons depend on.
Document parse(const std::string& text) {
  Document doc;
  doc.Parse<rapidjson::kParseFullPrecisionFlag>(text.c_str(), text.size());
  return doc;
}

// Quotes and escapes a string as JSON so that ids and subjects can be spliced into request text;
// g1 becomes "g1".
std::string jsonText(std::string_view text) {
  rapidjson::Value value(text.data(), static_cast<rapidjson::SizeType>(text.size()));
  return canonicalJson(value);
}

// Every request goes through handle with the fixed clock; plan() reads the current plan back as
// canonical text for comparison.
struct Core {
  CoreState state;
  Document ask(const std::string& request) { return parse(handle(state, request, kNow)); }
  // The plan command's value, made canonical, so two reads of equal plans give equal text.
  std::string plan() { return canonicalJson(ask(R"({"command":"plan"})")["value"]); }
};

// One recorded operation: its command, the patch the core answered with, and the inverse computed
// from the plan before it.
struct Step {
  std::string operation;
  std::string patch;
  std::string inverse;
};

// Chooses a store operation that fits the plan as it stands.
class Operations {
 public:
  // Seeded std::mt19937, so a seed always gives the same run of operations.
  explicit Operations(unsigned seed) : random_(seed) {}

  // {command, args as JSON}
  std::pair<std::string, std::string> next(const Value& plan) {
    // Draws again until a pick fits the plan. Picks 7, 13, 14, 15 and the default need no existing
    // record, so the loop ends once one of them is drawn.
    for (;;) {
      // 18 picks: 0 and 1 both check in, so check-ins come twice as often, and 17 falls to the
      // default, which completes a review.
      const int pick = static_cast<int>(random_() % 18);
      if (auto chosen = make(pick, plan)) return *chosen;
    }
  }

 private:
  std::mt19937 random_;
  // Numbers the added texts such as "Do n", "Act n" and "Note n" so each one differs.
  int count_ = 0;

  // A random id from the named list, or nullopt when the list is empty; the plan must hold that
  // list as an array.
  std::optional<std::string> anyId(const Value& plan, const char* list) {
    const Value& records = plan[list];
    if (records.Empty()) return std::nullopt;
    // Ids are read as text, so each record is expected to hold its id as a string.
    return std::string(textOf(records[static_cast<rapidjson::SizeType>(random_() % records.Size())]["id"]));
  }

  std::optional<std::pair<std::string, std::string>> make(int pick, const Value& plan) {
    // The count goes up even when the pick is then refused, so the numbers in texts may skip.
    const std::string n = std::to_string(++count_);
    auto with = [](std::string command, std::string args) {
      return std::optional<std::pair<std::string, std::string>>({std::move(command), std::move(args)});
    };
    switch (pick) {
      case 0:
      case 1:
        // Ten dates sharing one prefix and values from 0 to 8, so several check-ins of a measure
        // can fall on one date.
        if (auto m = anyId(plan, "measures"))
          return with("checkIn", R"({"measureId":)" + jsonText(*m) + R"(,"value":)" + std::to_string(random_() % 9) +
                                     R"(,"date":"2026-01-1)" + std::to_string(random_() % 10) + R"(","note":"n)" +
                                     n + R"("})");
        return std::nullopt;
      case 2:
        if (auto c = anyId(plan, "checkIns")) return with("removeCheckIn", R"({"checkInId":)" + jsonText(*c) + "}");
        return std::nullopt;
      case 3:
        if (auto g = anyId(plan, "goals")) return with("removeGoal", R"({"goalId":)" + jsonText(*g) + "}");
        return std::nullopt;
      case 4:
        if (auto g = anyId(plan, "goals")) {
          // The drawn state may be the goal's current one, so setGoalState is also tried as a
          // change that moves nothing.
          const char* states[] = {"active", "later", "done"};
          return with("setGoalState",
                      R"({"goalId":)" + jsonText(*g) + R"(,"state":")" + states[random_() % 3] + R"("})");
        }
        return std::nullopt;
      case 5: {
        // The goals sharing the chosen goal's scorecard are gathered and shuffled, so the new
        // order always names every goal of that scorecard.
        if (plan["goals"].Empty()) return std::nullopt;
        const Value& goal = plan["goals"][static_cast<rapidjson::SizeType>(random_() % plan["goals"].Size())];
        std::vector<std::string> ids;
        for (const Value& g : plan["goals"].GetArray())
          if (g["scorecardId"] == goal["scorecardId"]) ids.emplace_back(textOf(g["id"]));
        std::shuffle(ids.begin(), ids.end(), random_);
        std::string list;
        for (const std::string& id : ids) list += (list.empty() ? "" : ",") + jsonText(id);
        return with("reorderGoals", R"({"scorecardId":)" + canonicalJson(goal["scorecardId"]) + R"(,"ids":[)" +
                                        list + "]}");
      }
      case 6:
        if (auto d = anyId(plan, "meDos")) return with("toggleMeDo", R"({"meDoId":)" + jsonText(*d) + "}");
        return std::nullopt;
      case 7:
        return with("addMeDo", R"({"input":{"item":"Do )" + n + R"("}})");
      case 8:
        if (auto m = anyId(plan, "measures")) return with("removeMeasure", R"({"measureId":)" + jsonText(*m) + "}");
        return std::nullopt;
      case 9:
        if (auto g = anyId(plan, "goals"))
          return with("updateGoal", R"({"goalId":)" + jsonText(*g) + R"(,"fields":{"name":"Goal )" + n + R"("}})");
        return std::nullopt;
      case 10:
        if (auto g = anyId(plan, "goals"))
          return with("addAction", R"({"goalId":)" + jsonText(*g) + R"(,"input":{"text":"Act )" + n +
                                       R"(","kind":")" + (random_() % 2 ? "habit" : "task") + R"("}})");
        return std::nullopt;
      case 11:
        if (auto a = anyId(plan, "actions")) return with("toggleActionDone", R"({"actionId":)" + jsonText(*a) + "}");
        return std::nullopt;
      case 12:
        if (auto a = anyId(plan, "actions")) return with("removeAction", R"({"actionId":)" + jsonText(*a) + "}");
        return std::nullopt;
      case 13:
        return with("addJournal", R"({"input":{"text":"Note )" + n + R"("}})");
      case 14:
        return with("setProfile", R"({"fields":{"name":"Name )" + n + R"("}})");
      case 15:
        // Only keys q0 to q2 are used, so later picks overwrite earlier reflections as well as add
        // new ones.
        return with("setReflection", R"({"key":"q)" + std::to_string(random_() % 3) + R"(","value":")" + n + R"("})");
      case 16:
        if (auto d = anyId(plan, "meDos")) return with("removeMeDo", R"({"meDoId":)" + jsonText(*d) + "}");
        return std::nullopt;
      default:
        // Only two week keys are used, so completing a week that was already reviewed is tried
        // too.
        return with("completeReview", R"({"weekKey":"2026-01-1)" + std::to_string(2 + random_() % 2) + R"("})");
    }
  }
};

// The plan's JSON with its stamp set aside: the core stamps an undone change
// anew, so that saving and other windows see it as the newest.
std::string unstamped(const std::string& plan) {
  // Zeroing updatedAt leaves every other field in place, and the canonical text of the edited tree
  // is what gets compared.
  Document doc = parse(plan);
  doc["updatedAt"].SetDouble(0);
  return canonicalJson(doc);
}

// Runs count random operations, recording each patch, its inverse and the plan after each. It then
// undoes every step in reverse and redoes every step in order, checking the plan after each.
// plans[i] is the plan before step i and plans[i + 1] the plan after it.
void undoAndRedoEverything(Core& core, unsigned seed, int count) {
  SCOPED_TRACE("seed " + std::to_string(seed));
  Operations operations(seed);
  std::vector<Step> steps;
  std::vector<std::string> plans{core.plan()};
  for (int i = 0; i < count; ++i) {
    // Operations are chosen from the plan as the core holds it now, so any id picked exists.
    Document before = parse(plans.back());
    auto [command, args] = operations.next(before);
    Document answer = core.ask(R"({"command":")" + command + R"(","args":)" + args + "}");
    // Every random operation must be accepted; a refusal stops this seed's run and prints the
    // command, its arguments and the answer.
    ASSERT_TRUE(answer["ok"].GetBool()) << command << " " << args << "\n" << canonicalJson(answer);
    const Value& patch = answer["value"]["patch"];
    // The inverse must come from the plan before the step, since it restores what the patch
    // overwrote or removed.
    steps.push_back({command, canonicalJson(patch), canonicalJson(inverseOf(before, patch))});
    plans.push_back(core.plan());
  }
  // The page's copy starts from the last plan and changes only through the patches that the undo
  // and redo answers carry.
  Document page = parse(plans.back());
  const auto step = [&](const char* command, const Step& s, const std::string& patch) {
    Document answer = core.ask(std::string(R"({"command":")") + command + R"(","args":{"patch":)" + patch +
                               R"(,"operation":")" + s.operation + R"("}})");
    ASSERT_TRUE(answer["ok"].GetBool()) << command << " " << s.operation << "\n" << canonicalJson(answer);
    // The patch from the answer, not the one sent, is applied, so the core must report exactly
    // what it did, fresh stamp included.
    history_test::applyPatch(page, answer["value"]["patch"]);
    EXPECT_TRUE(page == parse(core.plan())) << command << " " << s.operation << ": the page's copy went astray";
    // The open plan's score index follows: its scores are those of the same plan read afresh.
    const std::string today = std::string(R"("today":")") + kToday + "\"";
    // Scores from the open plan's index are compared with scores of the same plan passed in, so an
    // index left stale by an undo or redo shows up.
    EXPECT_EQ(canonicalJson(core.ask(R"({"command":"scores","args":{)" + today + "}}")),
              canonicalJson(core.ask(R"({"command":"scores","args":{"plan":)" + core.plan() + "," + today + "}}")))
        << command << " " << s.operation;
  };
  // Counts down from the last step; the test i-- > 0 ends after step 0 without wrapping the
  // unsigned index.
  for (std::size_t i = steps.size(); i-- > 0;) {
    step("undoChange", steps[i], steps[i].inverse);
    // Compared without the stamp, because the core stamps an undo anew.
    ASSERT_EQ(unstamped(core.plan()), unstamped(plans[i])) << "undoing " << steps[i].operation << " " << i;
  }
  // Redo goes forward from the fully undone plan, each patch taking plans[i] to plans[i + 1].
  for (std::size_t i = 0; i < steps.size(); ++i) {
    step("redoChange", steps[i], steps[i].patch);
    ASSERT_EQ(unstamped(core.plan()), unstamped(plans[i + 1])) << "redoing " << steps[i].operation << " " << i;
  }
  // Every stamp is the fixed clock's, so even the stamp comes back.
  EXPECT_EQ(core.plan(), plans.back());
}

// Fixes the clock and the id seed before opening, so ids and stamps repeat from run to run; the
// answers to these two requests are not checked.
void open(Core& core, const std::string& request) {
  core.ask(R"({"command":"setClock","args":{"now":)" + std::to_string(static_cast<long long>(kNow)) + "}}");
  core.ask(R"({"command":"seedIds","args":{"seed":7}})");
  Document opened = core.ask(request);
  ASSERT_TRUE(opened["ok"].GetBool()) << canonicalJson(opened);
}

TEST(Undo, EveryStepOfARunOnTheExamplePlanUndoesAndRedoesExactly) {
  // Four seeds of 40 operations, each run on a freshly opened example plan.
  for (unsigned seed : {1u, 2u, 3u, 4u}) {
    Core core;
    open(core, std::string(R"({"command":"openExamplePlan","args":{"today":")") + kToday + R"("}})");
    undoAndRedoEverything(core, seed, 40);
  }
}

// Fields this version does not know, on the plan and on its records, survive
// every undo and redo in their places.
const char* kUnknownFieldsPlan = R"({"schema":1,"updatedAt":1,"futureTop":{"a":[1,2]},
  "profile":{"name":"Sam","mission":"","vision":"","onboardingDone":true,"scorecardsSetUp":[],"createdAt":1,"pronoun":"they"},
  "settings":{"businessTerms":false,"theme":"system","macCardDismissed":false,"density":"snug"},
  "goals":[{"id":"g1","scorecardId":"healthy","alsoIn":[],"area":"My Body","name":"Walk","want":"","why":"",
    "startDate":"2025-12-01","endDate":"2026-03-01","rhythm":"weekly","rank":1,"state":"active","createdAt":1,"colour":"teal"},
   {"id":"g2","scorecardId":"healthy","alsoIn":[],"area":"My Body","name":"Sleep","want":"","why":"",
    "startDate":"2025-12-01","endDate":"2026-03-01","rhythm":"weekly","rank":2,"state":"active","createdAt":1}],
  "measures":[{"id":"m1","goalId":"g1","kind":"howOften","role":"do","label":"Walks","unit":"days",
    "period":"week","target":4,"sensor":"steps"},
   {"id":"m2","goalId":"g2","kind":"howMuch","role":"do","label":"Hours","unit":"hours","period":"week","target":50}],
  "checkIns":[{"id":"c1","measureId":"m1","date":"2026-01-10","value":1,"at":1,"source":"watch"},
    {"id":"c2","measureId":"m2","date":"2026-01-11","value":7,"at":2},
    {"id":"c3","measureId":"m1","date":"2026-01-12","value":1,"at":3}],
  "actions":[{"id":"a1","goalId":"g1","text":"Shoes","kind":"task","doneDates":[],"done":false,"order":0,"createdAt":1,"x":1}],
  "meDos":[{"id":"d1","item":"Call","priority":5,"scorecards":[],"done":false,"createdAt":1,"tag":"x"}],
  "journal":[],"lists":[],"motivation":[],"proposals":[],"points":[],
  "reflection":{},"assessment":{},"style":{},"personality":{},"reviewsDone":[],"isSample":false,"laterTop":true})";

// Three seeds of 30 operations on the plan with unknown fields, so every check in the run also
// covers keeping those fields.
TEST(Undo, EveryStepOnAPlanWithUnknownFieldsUndoesAndRedoesExactly) {
  for (unsigned seed : {11u, 12u, 13u}) {
    Core core;
    open(core, std::string(R"({"command":"openPlan","args":{"plan":)") + kUnknownFieldsPlan + "}}");
    undoAndRedoEverything(core, seed, 30);
  }
}

TEST(Undo, ARemovedGoalComesBackWithEverythingItTook) {
  Core core;
  open(core, std::string(R"({"command":"openExamplePlan","args":{"today":")") + kToday + R"("}})");
  Document before = parse(core.plan());
  // The goal of the first measure is taken, so the removal surely has a measure to cascade to.
  const std::string goalId(textOf(before["measures"][0]["goalId"]));
  Document removal = core.ask(R"({"command":"removeGoal","args":{"goalId":)" + jsonText(goalId) + "}}");
  ASSERT_TRUE(removal["ok"].GetBool());
  // The patch groups its edits by list name; the check below looks for removed entries under
  // goals, measures and checkIns.
  const Value& patch = removal["value"]["patch"];
  // The cascade reached every list that names the goal.
  for (const char* list : {"goals", "measures", "checkIns"})
    EXPECT_TRUE(field(patch["lists"], list) && field(patch["lists"][list], "removed")) << list;
  // The inverse, built from the plan before, must put back the goal and every record the cascade
  // took.
  Document inverse = inverseOf(before, patch);
  Document undone = core.ask(R"({"command":"undoChange","args":{"patch":)" + canonicalJson(inverse) +
                             R"(,"operation":"removeGoal"}})");
  ASSERT_TRUE(undone["ok"].GetBool()) << canonicalJson(undone);
  EXPECT_EQ(unstamped(core.plan()), unstamped(canonicalJson(before)));
  std::string name;
  for (const Value& goal : before["goals"].GetArray())
    if (textOf(goal["id"]) == goalId) name = std::string(textOf(goal["name"]));
  // The words use the goal's name as it stood before the removal, looked up by id in the saved
  // plan.
  EXPECT_EQ(textOf(undone["value"]["result"]), "Undone: removed the goal " + name + ".");
  // Redone, it goes again with the same cascade.
  Document redone = core.ask(R"({"command":"redoChange","args":{"patch":)" + canonicalJson(patch) +
                             R"(,"operation":"removeGoal"}})");
  // The forward patch, sent again as a redo, must be accepted on the restored plan.
  ASSERT_TRUE(redone["ok"].GetBool()) << canonicalJson(redone);
  EXPECT_EQ(textOf(redone["value"]["result"]), "Redone: removed the goal " + name + ".");
}


// The words of each undo and redo name the record the change was about, as
// it stood: a tick undone says whether it was a tick or an untick.
TEST(Undo, TheWordsOfAStepNameWhatItChanged) {
  struct Case {
    const char* command;
    const char* args;
    const char* subject;
    const char* undoneWords;
    const char* redoneWords;
  };
  // The cases run in order on one plan, each undone and then redone, so each starts from the plan
  // the case before it left. The second toggleMeDo finds d1 ticked by the first and so reads as an
  // untick. Where the subject is empty, the words still name the record.
  const Case cases[] = {
      {"checkIn", R"({"measureId":"m2","value":6})", "", "Undone: checked in Hours.", "Redone: checked in Hours."},
      {"toggleMeDo", R"({"meDoId":"d1"})", "d1", "Undone: ticked the Me Do Call.", "Redone: ticked the Me Do Call."},
      {"toggleMeDo", R"({"meDoId":"d1"})", "d1", "Undone: unticked the Me Do Call.",
       "Redone: unticked the Me Do Call."},
      {"setGoalState", R"({"goalId":"g2","state":"later"})", "g2", "Undone: moved the goal Sleep.",
       "Redone: moved the goal Sleep."},
      {"removeCheckIn", R"({"checkInId":"c2"})", "c2", "Undone: removed a check-in of Hours.",
       "Redone: removed a check-in of Hours."},
      {"reorderGoals", R"({"scorecardId":"healthy","ids":["g2","g1"]})", "", "Undone: reordered your goals.",
       "Redone: reordered your goals."},
      {"removeMeasure", R"({"measureId":"m1"})", "", "Undone: removed the way to know Walks.",
       "Redone: removed the way to know Walks."},
      {"addJournal", R"({"input":{"text":"Hello"}})", "", "Undone: added a note.", "Redone: added a note."},
      {"addPoints", R"({"reason":"Bonus","amount":3})", "", "Undone: added points.", "Redone: added points."},
  };
  Core core;
  open(core, std::string(R"({"command":"openPlan","args":{"plan":)") + kUnknownFieldsPlan + "}}");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    Document before = parse(core.plan());
    Document answer = core.ask(std::string(R"({"command":")") + c.command + R"(","args":)" + c.args + "}");
    ASSERT_TRUE(answer["ok"].GetBool()) << canonicalJson(answer);
    const std::string patch = canonicalJson(answer["value"]["patch"]);
    const std::string inverse = canonicalJson(inverseOf(before, answer["value"]["patch"]));
    // Undo and redo send the same operation and subject; only the patch differs.
    const std::string tail = std::string(R"(,"operation":")") + c.command + R"(","subject":)" + jsonText(c.subject) + "}}";
    Document undone = core.ask(R"({"command":"undoChange","args":{"patch":)" + inverse + tail);
    EXPECT_EQ(textOf(undone["value"]["result"]), c.undoneWords);
    Document redone = core.ask(R"({"command":"redoChange","args":{"patch":)" + patch + tail);
    EXPECT_EQ(textOf(redone["value"]["result"]), c.redoneWords);
  }
  // An operation the words do not know yet still says what happened.
  Document other = core.ask(R"({"command":"undoChange","args":{"patch":{},"operation":"somethingNew"}})");
  // An empty patch under an operation the words do not know gets the general wording.
  EXPECT_EQ(textOf(other["value"]["result"]), "Undone: the last change.");
}

// A patch that does not fit the plan changes nothing and says why.
TEST(Undo, AWrongPatchChangesNothing) {
  struct Case {
    const char* patch;
    const char* error;
  };
  // An empty error checks only that the patch is refused, not its words; those two cases put goal
  // records that lack required fields or have a name that is not text.
  const Case cases[] = {
      {R"([])", "The argument patch must be a record."},
      {R"({"lists":{"goalz":{}}})", "The plan has no list called goalz."},
      {R"({"lists":{"goals":{"put":[{"id":"g1"}]}}})", ""},
      {R"({"lists":{"goals":{"put":[{"id":"g9","name":3}]}}})", ""},
      {R"({"unset":["goals"]})", "The field goals cannot be removed from a plan."},
      {R"({"lists":{"goals":{"removed":["g1"],"at":{"g1":-1}}}})", "The places in goals must be whole numbers from 0."},
      {R"({"set":{"goals":[]},"lists":{"goals":{"removed":["g1"]}}})",
       "The list goals cannot be both set whole and changed by ids."},
      {R"({"lists":{"checkIns":{"put":[{"id":"c1","measureId":"m1","date":"2026-01-10","value":1,"at":1},
          {"id":"c1","measureId":"m1","date":"2026-01-10","value":2,"at":1}]}}})",
       "The records put into checkIns hold one id twice."},
  };
  Core core;
  open(core, std::string(R"({"command":"openPlan","args":{"plan":)") + kUnknownFieldsPlan + "}}");
  const std::string plan = core.plan();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.patch);
    Document answer =
        core.ask(std::string(R"({"command":"undoChange","args":{"operation":"removeGoal","patch":)") + c.patch + "}}");
    // Every case must be refused.
    ASSERT_FALSE(answer["ok"].GetBool());
    // Records are checked as a plan's own are; the plan check's sentence says what is wrong.
    if (*c.error) EXPECT_EQ(textOf(answer["error"]), c.error);
    // The plan text, stamp included, must be identical after each refusal, so a rejected patch
    // applies no part of itself.
    EXPECT_EQ(core.plan(), plan);
  }
}

}  // namespace
}  // namespace lumaro
