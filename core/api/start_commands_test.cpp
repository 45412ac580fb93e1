// Start-up's one call: the stored text read once, the choice made, and the
// plan shown opened, with only what the page has no copy of sent back.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <fstream>
#include <sstream>

#include "api/handle.h"

namespace lumaro {
namespace {

// Reads the whole file at `path` as it stands, for use as stored plan text.
std::string fileText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

const std::string kPlan = fileText(LUMARO_PLAN_TESTDATA "/plan.json");
const std::string kOldPlan = fileText(LUMARO_CLI_TESTDATA "/old-goal-lines.json");
// The test plan turned into a stored example plan by flipping its last `"isSample":false`, which
// is 16 characters long, to true. If that text is missing, rfind gives npos and replace throws
// std::out_of_range during static initialisation.
const std::string kSample = [] {
  std::string text = kPlan;
  text.replace(text.rfind("\"isSample\":false"), 16, "\"isSample\":true");
  return text;
}();
// A start-up request with no embedded plan and no marker seen, so the choice rests on the stored
// text alone.
constexpr const char* kNoEmbedded = R"({"command":"openStartPlan","args":{"embedded":null,"markerSeen":false}})";
// A start-up request whose embedded facts describe a real, non-sample plan, to check the case
// where the embedded plan is put.
constexpr const char* kBlankEmbedded =
    R"({"command":"openStartPlan","args":{"embedded":{"lineage":5,"updatedAt":6,"isSample":false,)"
    R"("blank":false,"real":true},"markerSeen":false}})";

// One start-up situation and the answer it must give. `stored` and `put` are the expected strings
// of the answer's "stored" and "put" members.
struct StartCase {
  const char* name;
  const char* request;
  std::optional<std::string> text;
  const char* stored;
  const char* put;
  bool example;     // the example plan is built, opened and sent
  bool storedPlan;  // the migrated stored plan is sent
  bool open;        // a plan is open afterwards
};

TEST(OpenStartPlan, ReadsTheStoredTextOnceAndOpensWhatStartUpShows) {
  const StartCase cases[] = {
      {"nothing stored", kNoEmbedded, std::nullopt, "none", "example", true, false, true},
      {"the user's plan", kNoEmbedded, kPlan, "plan", "stored", false, false, true},
      {"a plan of an older shape", kNoEmbedded, kOldPlan, "plan", "stored", false, true, true},
      {"text that is not JSON", kNoEmbedded, std::string("{\"schema\": 1, "), "unreadable", "example", true, false, true},
      {"a stored example plan", kNoEmbedded, kSample, "plan", "example", true, false, true},
      {"an embedded plan beside nothing stored", kBlankEmbedded, std::nullopt, "none", "embedded", false, false, false},
  };
  // Each case gets a fresh state, a fixed today and the same time, so that only the attached text
  // and the request differ between cases.
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.name);
    CoreState state;
    state.fixedToday = "2026-12-15";
    const std::string answer = handle(state, c.request, 1765800000000.0, c.text);
    rapidjson::Document doc;
    doc.Parse(answer.c_str());
    // The first 300 characters of the answer are printed on failure, enough to see an error
    // without dumping a whole plan.
    ASSERT_TRUE(doc.IsObject() && doc["ok"].GetBool()) << answer.substr(0, 300);
    const rapidjson::Value& value = doc["value"];
    EXPECT_STREQ(value["stored"].GetString(), c.stored);
    EXPECT_STREQ(value["put"].GetString(), c.put);
    EXPECT_EQ(value.HasMember("example"), c.example);
    EXPECT_EQ(value.HasMember("storedPlan"), c.storedPlan);
    // A "problem" member must appear exactly when the stored text could not be read as a plan.
    EXPECT_EQ(value.HasMember("problem"), std::string(c.stored) == "unreadable");
    // The facts are sent exactly when a plan is opened. With an embedded plan the core keeps
    // nothing open.
    EXPECT_EQ(value.HasMember("facts"), c.open);
    EXPECT_EQ(static_cast<bool>(state.open), c.open);
    if (c.example) {
      EXPECT_TRUE(state.open->plan.isSample);
      EXPECT_TRUE(value["facts"]["isSample"].GetBool());
    }
    // An opened stored plan must be the user's, and its facts must match the stored facts sent
    // beside them, compared through the lineage.
    if (std::string(c.put) == "stored") {
      EXPECT_FALSE(state.open->plan.isSample);
      EXPECT_EQ(value["changed"].GetBool(), c.storedPlan);
      EXPECT_EQ(value["facts"]["lineage"].GetDouble(), value["storedFacts"]["lineage"].GetDouble());
    }
  }
}

// The ways a page may hand the text over before opening the plan: read in
// one call, read a slice a call to the end, or only partly read in slices
// (openStartPlan reads the rest).
enum class HandOver { readInOneCall, readInSlices, partlyRead };

// Hands `text` to the core in the chosen way without opening anything. The later openStartPlan
// call must then find it.
void handOver(CoreState& state, HandOver how, const std::string& text) {
  constexpr Time now = 1765800000000.0;
  if (how == HandOver::readInOneCall) {
    const std::string read = handle(state, R"({"command":"readStartPlan","args":{}})", now, text);
    EXPECT_EQ(read.find("\"ok\":true"), 1u) << read;
    return;
  }
  // With the slice path, keeping the text is answered at once and reads nothing yet.
  EXPECT_EQ(handle(state, R"({"command":"putStartText","args":{}})", now, text), R"({"ok":true,"value":{"kept":true}})");
  for (int slice = 0;; ++slice) {
    // partlyRead stops after one slice call, so openStartPlan has to read the rest itself.
    if (how == HandOver::partlyRead && slice == 1) return;
    const std::string read = handle(state, R"({"command":"readStartSlice","args":{}})", now, std::nullopt);
    ASSERT_EQ(read.find("\"ok\":true"), 1u) << read;
    if (read.find("\"done\":true") != std::string::npos) return;
    // A guard so that a slice reader that never reports done fails the test instead of looping
    // forever.
    ASSERT_LT(slice, 10000) << "the slices never end";
  }
}

TEST(OpenStartPlan, AnswersTheSameWhenTheTextIsHandedOverInCallsOfItsOwn) {
  // A plan of many check-ins, so that its reading takes several slices.
  std::string many = kPlan;
  // Makes a text long enough to need several 64 KB slices. Copies of one check-in are inserted in
  // front of it.
  const std::size_t checkIn = many.find("{\"id\":\"c00k8p2m4x9q\"");
  const std::string one = many.substr(checkIn, many.find('}', checkIn) + 1 - checkIn);
  std::string more;
  // Each copy keeps its first 8 characters and puts five digits in place of the next five, so
  // every copy gets an id of the same length and each i a different one. For i = 7 the digits are
  // "00007", taken from "100007" without its first digit.
  for (int i = 0; i < 3000; ++i) more += one.substr(0, 8) + std::to_string(100000 + i).substr(1) + one.substr(13) + ",";
  many.insert(checkIn, more);
  // The texts cover a current plan, an older shape, broken JSON, a stored example and a long plan,
  // so every kind of answer goes through each way of handing over.
  const std::string texts[] = {kPlan, kOldPlan, std::string("{\"schema\": 1, "), kSample, many};
  for (const HandOver how : {HandOver::readInOneCall, HandOver::readInSlices, HandOver::partlyRead}) {
    for (const std::string& text : texts) {
      SCOPED_TRACE(std::to_string(static_cast<int>(how)) + ": " + text.substr(0, 40));
      CoreState once;
      once.fixedToday = "2026-12-15";
      // The answer of the single call with attached text is the reference that each hand-over path
      // must match byte for byte.
      const std::string inOne = handle(once, kNoEmbedded, 1765800000000.0, text);

      CoreState apart;
      apart.fixedToday = "2026-12-15";
      handOver(apart, how, text);
      EXPECT_EQ(handle(apart, kNoEmbedded, 1765800000000.0, std::nullopt), inOne);
      // The handed-over text is used once: a later start finds nothing stored.
      const std::string again = handle(apart, kNoEmbedded, 1765800000000.0, std::nullopt);
      // After openStartPlan has used the handed-over text, the state holds none, so a second start
      // reports nothing stored.
      EXPECT_NE(again.find("\"stored\":\"none\""), std::string::npos) << again.substr(0, 200);
    }
  }
}

// Reading a slice before any text was kept, and keeping text without attaching any, are both
// errors.
TEST(OpenStartPlan, ReadsSlicesOnlyOfATextHandedOver) {
  CoreState state;
  EXPECT_EQ(handle(state, R"({"command":"readStartSlice","args":{}})", 0, std::nullopt),
            R"({"ok":false,"error":"readStartSlice needs the stored text handed over first."})");
  EXPECT_EQ(handle(state, R"({"command":"putStartText","args":{}})", 0, std::nullopt),
            R"({"ok":false,"error":"putStartText needs the stored text."})");
}

TEST(OpenStartPlan, OtherCommandsRefuseAnAttachedText) {
  CoreState state;
  EXPECT_EQ(handle(state, R"({"command":"todayKey","args":{}})", 0, std::string("text")),
            R"({"ok":false,"error":"The command todayKey takes no attached text."})");
  // A byte that is not valid UTF-8 in the attached text is refused before start-up runs, so no
  // plan gets opened.
  EXPECT_EQ(handle(state, kNoEmbedded, 0, std::string("{\"a\":\"\x93\"}")),
            R"({"ok":false,"error":"The attached text is not UTF-8 text."})");
  EXPECT_FALSE(state.open);
}

}  // namespace
}  // namespace lumaro
