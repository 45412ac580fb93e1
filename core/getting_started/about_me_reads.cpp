/*
 * Reads the About me answers out of a plan for the borrow step: the goal lines keyed short-1 to
 * long-4, the assessment answers averaged per tag of a scorecard, and the personality answers
 * averaged per trait. Each reader scans the plan's ordered maps by key and leaves the plan
 * unchanged.
 */
#include "getting_started/about_me_reads.h"

#include <algorithm>
#include <string_view>

#include "content/question_sets.h"
#include "plan/js_text.h"

namespace lumaro {
namespace {

// A linear scan, so the first entry with the key wins; a missing key gives null.
const double* answerOf(const OrderedMap<double>& answers, std::string_view key) {
  for (const auto& [id, value] : answers)
    if (id == key) return &value;
  return nullptr;
}

TraitLevel levelOf(const OrderedMap<double>& personality, std::string_view trait) {
  double sum = 0;
  int usable = 0;
  for (const PersonalityItem& item : personalityItems()) {
    if (item.trait != trait) continue;
    const double* answer = answerOf(personality, item.id);
    // Answers outside 1 to 5 are ignored; a reversed item scores 6 minus the answer, so a 2 counts
    // as a 4.
    if (!answer || *answer < 1 || *answer > 5) continue;
    sum += item.reverse ? 6 - *answer : *answer;
    ++usable;
  }
  // Fewer than four usable answers give no level. Example: 4, 4, 3, 5 average 4, above 3.5, so
  // high; an average of exactly 3.5 or 2.5 is middle.
  if (usable < 4) return TraitLevel::none;
  const double mean = sum / usable;
  if (mean > 3.5) return TraitLevel::high;
  if (mean < 2.5) return TraitLevel::low;
  return TraitLevel::middle;
}

}  // namespace

std::vector<OwnLine> ownLinesOf(const Plan& plan) {
  std::vector<OwnLine> lines;
  if (!plan.goalLines) return lines;
  // Only the eight keys short-1 to short-4, then long-1 to long-4, are looked for, in that order;
  // any other key is ignored, and only the first entry for a key is used.
  for (const char* term : {"short", "long"}) {
    for (int n = 1; n <= 4; ++n) {
      const std::string id = std::string(term) + "-" + std::to_string(n);
      for (const auto& [key, text] : *plan.goalLines) {
        if (key != id) continue;
        const std::string_view trimmed = trimText(text);
        if (!trimmed.empty()) lines.push_back({id, std::string(trimmed), term[0] == 's'});
        break;
      }
    }
  }
  return lines;
}

std::vector<std::string> roomToGrowTags(const Plan& plan, ScorecardId scorecard) {
  struct Tally {
    std::string tag;
    double sum = 0;
    int count = 0;
  };
  std::vector<Tally> tallies;  // in the order tags first occur
  for (const AssessmentStatement& statement : assessmentStatementsOf(scorecard)) {
    const double* answer = answerOf(plan.assessment, statement.id);
    if (!answer) continue;
    auto tally = std::find_if(tallies.begin(), tallies.end(), [&](const Tally& t) { return t.tag == statement.tag; });
    if (tally == tallies.end()) tally = tallies.insert(tallies.end(), Tally{std::string(statement.tag)});
    tally->sum += *answer;
    ++tally->count;
  }
  // Every tally has a count of at least 1, so the averages never divide by zero; the stable sort
  // keeps first-occurrence order among equal averages.
  std::stable_sort(tallies.begin(), tallies.end(),
                   [](const Tally& a, const Tally& b) { return a.sum / a.count < b.sum / b.count; });
  std::vector<std::string> tags;
  for (const Tally& tally : tallies) {
    if (tags.size() == 3) break;
    tags.push_back(tally.tag);
  }
  return tags;
}

TraitLevels traitLevelsOf(const OrderedMap<double>& personality) {
  return {levelOf(personality, "open"), levelOf(personality, "organized"), levelOf(personality, "outgoing"),
          levelOf(personality, "steady")};
}

}  // namespace lumaro
