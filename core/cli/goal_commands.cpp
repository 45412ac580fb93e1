/*
 * Runs the draft, tags and smart commands, which work on goal text or a goal card rather than on a
 * plan file. Each takes its one positional argument first, then its options through readOptions.
 * scorecardOption and todayOption turn those options into typed values, and any bad argument ends
 * the run through failRun before anything is written. draft and tags pass the text to the sentence
 * reader and print the result as JSON. smart reads a JSON card from a file, sets its end label
 * from today and the card's weeks, and prints the report that smartReport builds.
 */
#include "cli/goal_commands.h"

#include <iostream>
#include <optional>

#include "cli/cli_io.h"
#include "drafting/drafting_json.h"
#include "drafting/sentence_reader.h"
#include "drafting/smart_report.h"
#include "drafting/topic_rules.h"
#include "plan/json_parse.h"
#include "plan/json_writer.h"
#include "plan/names.h"

namespace lumaro::cli {
namespace {

constexpr const char* kDraftUsage =
    "Usage: lumaro-plan draft \"SENTENCE\" [--scorecard healthy|people|money|better] [--today YYYY-MM-DD]";
constexpr const char* kTagsUsage = "Usage: lumaro-plan tags \"TEXT\" [--scorecard healthy|people|money|better]";
constexpr const char* kSmartUsage = "Usage: lumaro-plan smart CARD.json [--today YYYY-MM-DD]";

// The scorecard --scorecard names, none without it; false for another word.
bool scorecardOption(const std::map<std::string, std::string>& options, std::optional<ScorecardId>& scorecard) {
  auto given = options.find("--scorecard");
  if (given == options.end()) return true;
  // A missing option succeeds with scorecard left empty. A word scorecardIdFrom does not know also
  // leaves it empty, which is why the result is the has_value check rather than true.
  scorecard = scorecardIdFrom(given->second);
  return scorecard.has_value();
}

constexpr const char* kScorecardProblem = "--scorecard takes healthy, people, money or better.";

}  // namespace

int draftCommand(const std::vector<std::string>& args) {
  if (args.empty()) return failRun(kDraftUsage);
  std::string problem;
  auto options = readOptions(args, 1, {"--scorecard", "--today"}, problem);
  if (!options) return failRun(problem + " " + kDraftUsage);
  std::optional<ScorecardId> scorecard;
  // draft and tags share kScorecardProblem, so the message lists the four accepted words rather
  // than repeating the word given.
  if (!scorecardOption(*options, scorecard)) return failRun(kScorecardProblem);
  auto today = todayOption(*options, problem);
  if (!today) return failRun(problem);
  JsonWriter out;
  writeGoalDraft(out, readGoalSentence(args[0], scorecard, *today));
  std::cout << out.text() << "\n";
  return kDone;
}

int tagsCommand(const std::vector<std::string>& args) {
  if (args.empty()) return failRun(kTagsUsage);
  std::string problem;
  auto options = readOptions(args, 1, {"--scorecard"}, problem);
  if (!options) return failRun(problem + " " + kTagsUsage);
  std::optional<ScorecardId> scorecard;
  if (!scorecardOption(*options, scorecard)) return failRun(kScorecardProblem);
  JsonWriter out;
  // tags writes a bare JSON array of strings, one per topic tag, in the order sentenceTopicTags
  // returns them.
  out.startArray();
  for (const std::string& tag : sentenceTopicTags(args[0], scorecard)) out.string(tag);
  out.endArray();
  std::cout << out.text() << "\n";
  return kDone;
}

int smartCommand(const std::vector<std::string>& args) {
  if (args.empty()) return failRun(kSmartUsage);
  std::string problem;
  auto options = readOptions(args, 1, {"--today"}, problem);
  if (!options) return failRun(problem + " " + kSmartUsage);
  auto today = todayOption(*options, problem);
  if (!today) return failRun(problem);
  auto text = readText(args[0], problem);
  if (!text) return failRun(problem);
  rapidjson::Document doc;
  // A parse failure names only the file; the parser's own message is not passed on.
  if (!parseJson(doc, *text)) return failRun(args[0] + " is not JSON.");
  CardRead read = readSmartCard(doc);
  // readSmartCard's error goes out through failRun, so a malformed card ends as a run error, not
  // as kNotAPlan.
  if (!read.card) return failRun(read.error);
  // The end label is overwritten here from --today and the card's weeks before the report is
  // built, so the report's end date follows the given day.
  read.card->endLabel = cardEndLabel(*today, read.card->weeks);
  JsonWriter out;
  writeSmartReport(out, smartReport(*read.card));
  std::cout << out.text() << "\n";
  return kDone;
}

}  // namespace lumaro::cli
