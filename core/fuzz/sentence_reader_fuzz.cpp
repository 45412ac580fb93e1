// Any bytes as a goal sentence. The reader never fails: every input gives a
// complete draft the goal builder can fill its card with and save, its texts
// are UTF-8, and it reads the same when written as JSON. The first byte picks
// today and the scorecard (or none); the rest is the sentence.
#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "content/goal_library.h"
#include "content/scorecards.h"
#include "content/topics.h"
#include "drafting/drafting_json.h"
#include "drafting/goal_words.h"
#include "drafting/sentence_reader.h"
#include "drafting/topic_rules.h"
#include "fuzz_check.h"
#include "plan/js_text.h"
#include "plan/json_parse.h"
#include "scoring/measure_score.h"

using namespace lumaro;

namespace {

// Today is one of these four days, among them a year's last day and a leap day, picked by the
// first byte modulo 4.
constexpr const char* kDays[] = {"2026-03-10", "2026-12-31", "2027-02-28", "2028-02-29"};

void checkText(std::string_view text, const char* what) { fuzz::expect(fuzz::isUtf8(text), what, text); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // An empty input has no first byte to choose today and the scorecard from, so it is skipped.
  if (size == 0) return 0;
  const DateKey today = kDays[data[0] % 4];
  // Example: first byte 23 gives 23 % 4 = 3, so today is 2028-02-29, and 23 / 4 = 5, 5 % 5 = 0, so
  // the first of kScorecardIds; a pick of 4 passes no scorecard and leaves the choice to the
  // reader.
  const int pick = (data[0] / 4) % 5;
  const std::optional<ScorecardId> scorecard =
      pick < 4 ? std::optional<ScorecardId>(kScorecardIds[pick]) : std::nullopt;
  // The sentence is every byte after the first; it may be empty or not UTF-8 at all.
  const std::string_view sentence(reinterpret_cast<const char*>(data + 1), size - 1);

  const GoalDraft draft = readGoalSentence(sentence, scorecard, today);
  if (scorecard) fuzz::expect(draft.scorecardId == *scorecard, "a given scorecard must be kept");
  // Whether the scorecard was given or chosen by the reader, it must be a built-in one whose areas
  // include the draft's area.
  const std::vector<std::string>& areas = builtInScorecard(draft.scorecardId).areas;
  fuzz::expect(std::find(areas.begin(), areas.end(), draft.area) != areas.end(), "the area must be the scorecard's",
               draft.area);
  checkText(draft.name, "the name must be UTF-8");
  checkText(draft.want, "the want must be UTF-8");
  fuzz::expect(!trimText(draft.name).empty(), "the draft must have a name");
  // The name's length is counted in UTF-16 units, as utf16Length measures it, not in bytes.
  fuzz::expect(utf16Length(draft.name) <= kNameLength, "the name must fit", draft.name);
  fuzz::expect(draft.why.empty() && draft.alsoIn.empty(), "the reader sets no why and no other scorecards");
  // The floor test turns away fractional weeks such as 2.5, and NaN fails the range comparisons.
  fuzz::expect(draft.weeks >= 1 && draft.weeks <= 52 && std::floor(draft.weeks) == draft.weeks,
               "weeks must be a whole number from 1 to 52");
  fuzz::expect(!draft.measures.empty(), "the draft must have a way to know");
  fuzz::expect(draft.measures.front().role == MeasureRole::doing, "the first way to know must be a What I do");
  for (const Measure& m : draft.measures) {
    fuzz::expect(targetComplete(m), "every target must be complete", m.label);
    fuzz::expect(!trimText(m.label).empty(), "every way to know must have a label");
    checkText(m.label, "a label must be UTF-8");
    checkText(m.unit, "a unit must be UTF-8");
  }
  fuzz::expect(draft.firstAction && !draft.firstAction->empty(), "the draft must have a first step");
  // Reached only when the first step exists, since a failed expect aborts the run before the
  // dereference.
  checkText(*draft.firstAction, "the first step must be UTF-8");
  // A draft taken from the goal library must name a goal that exists there and belongs to the same
  // scorecard.
  if (draft.libraryId) {
    const LibraryGoal* goal = findLibraryGoal(*draft.libraryId);
    fuzz::expect(goal && goal->scorecardId == draft.scorecardId, "a library goal must be of the draft's scorecard",
                 *draft.libraryId);
  }

  JsonWriter out;
  writeGoalDraft(out, draft);
  rapidjson::Document doc;
  // The draft is written with JsonWriter and parsed back the way the core parses requests, and
  // must come out as a JSON object.
  fuzz::expect(parseJson(doc, out.text()) && doc.IsObject(), "the draft must be written as JSON", out.text());

  // Only the first 1024 bytes are scanned for topics; with a scorecard given, every tag found must
  // belong to it.
  for (const std::string& tag : sentenceTopicTags(sentence.substr(0, 1024), scorecard)) {
    const TopicTag* known = findTopicTag(tag);
    fuzz::expect(known && (!scorecard || known->scorecardId == *scorecard), "a topic tag must be a known one", tag);
  }
  return 0;
}
