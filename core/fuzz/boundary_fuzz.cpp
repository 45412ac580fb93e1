// Any bytes as a request to the core's one entry point, first on a fresh
// core, then on one with a small plan open. Every answer must be a JSON
// record {"ok": true, "value": ...} or {"ok": false, "error": "A sentence."},
// and the open plan must still answer afterwards.
#include <rapidjson/document.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "api/handle.h"
#include "fuzz_check.h"
#include "plan/json_object.h"

using namespace lumaro;

namespace {

constexpr Time kNow = 1770714000000;  // 2026-02-10

// One goal with two ways to know and a few check-ins, so that the score
// commands have something to work on.
constexpr std::string_view kOpenSmallPlan = R"({"command":"openPlan","args":{"plan":{
"schema":1,"updatedAt":1770000000000,
"profile":{"name":"Sam","mission":"Keep going.","vision":"A calm life.","onboardingDone":true,
"scorecardsSetUp":["healthy"],"createdAt":1767258000000},
"settings":{"businessTerms":false,"theme":"system","macCardDismissed":false},
"goals":[{"id":"g1","scorecardId":"healthy","alsoIn":["better"],"area":"Fitness","name":"Run a 10K",
"want":"Run 10 km","why":"Sleep better","startDate":"2026-01-05","endDate":"2026-04-27",
"rhythm":"twiceWeekly","rank":1,"state":"active","createdAt":1767261600000}],
"measures":[{"id":"m1","goalId":"g1","kind":"howOften","role":"do","label":"runs","unit":"times",
"period":"week","target":3},{"id":"m2","goalId":"g1","kind":"howItFeels","role":"get","label":"energy",
"unit":"rating","period":"week","target":70}],
"checkIns":[{"id":"c1","measureId":"m1","date":"2026-02-02","value":1,"at":1770000000000},
{"id":"c2","measureId":"m2","date":"2026-02-03","value":80,"at":1770000000001}],
"actions":[],"meDos":[],"journal":[],"lists":[],"motivation":[],"proposals":[],"points":[],
"reflection":{},"goalLines":{},"assessment":{},"style":{},"personality":{},"reviewsDone":[],
"isSample":false}}})";

void expectAnswer(std::string_view request, const std::string& answer) {
  const std::string context = "request: " + std::string(request) + "\nanswer: " + answer;
  rapidjson::Document doc;
  doc.Parse(answer.data(), answer.size());
  if (doc.HasParseError() || !doc.IsObject()) fuzz::fail("the answer must be a JSON record", context);
  fuzz::expect(doc.MemberCount() == 2, "the answer must hold exactly `ok` and one more field", context);
  const rapidjson::Value* ok = field(doc, "ok");
  fuzz::expect(ok && ok->IsBool(), "the answer must say ok true or false", context);
  if (ok->GetBool()) {
    fuzz::expect(field(doc, "value") != nullptr, "a good answer must carry a value", context);
  } else {
    const rapidjson::Value* error = field(doc, "error");
    fuzz::expect(error && error->IsString() && error->GetStringLength() > 0,
                 "a refusal must carry a sentence", context);
  }
  if (fuzz::isUtf8(request)) fuzz::expect(fuzz::isUtf8(answer), "UTF-8 in must give UTF-8 out", context);
}

void ask(CoreState& state, std::string_view request) { expectAnswer(request, handle(state, request, kNow)); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view request(reinterpret_cast<const char*>(data), size);
  {
    CoreState fresh;
    ask(fresh, request);
  }

  CoreState state;
  const std::string opened = handle(state, kOpenSmallPlan, kNow);
  fuzz::expect(opened.rfind(R"({"ok":true)", 0) == 0, "the small plan must open", opened);
  ask(state, request);
  // Whatever the request did, the open plan (or its absence) still answers.
  ask(state, R"({"command":"home","args":{}})");
  ask(state, R"({"command":"scores","args":{}})");
  return 0;
}
