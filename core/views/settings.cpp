/*
 * Builds the settings view from the plan. It summarises the points, with a total and the newest
 * entries (ten, or five when compact), makes one editor card per scorecard id in kScorecardIds
 * order, and lists the hue choices. Each editor card pairs the plan's version of a scorecard with
 * its built-in version.
 */
#include "views/settings.h"

#include <algorithm>

#include "content/scorecard_edits.h"
#include "content/scorecards.h"
#include "plan/js_lower_case.h"
#include "plan/names.h"
#include "scoring/calendar.h"
#include "views/plan_counts.h"
#include "wording/dates.h"
#include "wording/numbers.h"

namespace lumaro {
namespace {

// The most point entries listed on a full-size form; kLatestCompact is the limit for the compact
// one.
constexpr std::size_t kLatestDesk = 10;
constexpr std::size_t kLatestCompact = 5;

// A plus sign is added only for positive amounts, so 2 gives "+2", 0 gives "0", and -1 keeps the
// sign from formatNumber.
std::string signedAmount(double amount) { return (amount > 0 ? "+" : "") + formatNumber(amount); }

SettingsPoints pointsOf(const Plan& plan, const DateKey& today, bool compact) {
  SettingsPoints points;
  const double total = pointsTotal(plan);
  points.total = formatNumber(total);
  // The word follows the total and not the number of entries: amounts 2 and -1 total 1, which
  // gives "point so far".
  points.totalWord = total == 1 ? "point so far" : "points so far";
  if (plan.points.empty()) {
    points.empty = "No points yet. Your first check-in earns one.";
    return points;
  }
  // Newest by time; of entries at the same moment the one listed later first.
  std::vector<const PointsEntry*> newest;
  // Reversing before a stable sort keeps that reversed order among entries with the same time, so
  // the entry listed later comes first.
  for (auto entry = plan.points.rbegin(); entry != plan.points.rend(); ++entry) newest.push_back(&*entry);
  std::stable_sort(newest.begin(), newest.end(), [](const PointsEntry* a, const PointsEntry* b) { return a->at > b->at; });
  // Cuts the list to the limit after sorting, so the entries kept are the newest.
  newest.resize(std::min(newest.size(), compact ? kLatestCompact : kLatestDesk));
  for (const PointsEntry* entry : newest)
    points.latest.push_back({entry->id, entry->reason, relativeDay(dayKey(entry->at), today), signedAmount(entry->amount)});
  // One line gives "Latest"; five lines give "Latest 5".
  points.latestLabel = points.latest.size() == 1 ? "Latest" : "Latest " + std::to_string(points.latest.size());
  return points;
}

// The plan's version of the scorecard (custom when the plan overrides it) and the built-in version
// are both copied into the card, and the hint and back label always use the built-in name.
SettingsScorecard editorCard(const Plan& plan, ScorecardId id) {
  const Scorecard card = scorecardOf(plan, id);
  const Scorecard& builtIn = builtInScorecard(id);
  SettingsScorecard shown;
  shown.id = std::string(nameOf(id));
  shown.name = card.name;
  shown.question = card.question;
  shown.areas = card.areas;
  shown.hue = card.hue;
  shown.custom = card.custom;
  shown.builtInName = builtIn.name;
  shown.builtInQuestion = builtIn.question;
  shown.builtInAreas = builtIn.areas;
  shown.builtInHue = builtIn.hue;
  // businessName is lowercased through jsLowerCase, which turns "Internal Process" style names
  // into "internal process".
  shown.nameHint = "Built in: " + builtIn.name + ". Classic scorecards call this side the " +
                   jsLowerCase(builtIn.businessName) + " perspective.";
  shown.backLabel = "Back to " + builtIn.name;
  return shown;
}

}  // namespace

// Points depend on today for their relative days and on compact for how many entries are listed.
SettingsView buildSettings(const Plan& plan, const ScoreIndex&, const DateKey& today, const SettingsArgs& args) {
  SettingsView view;
  view.points = pointsOf(plan, today, args.compact);
  // The card order follows kScorecardIds, so index 2 is the money scorecard in the tests.
  for (ScorecardId id : kScorecardIds) view.scorecards.push_back(editorCard(plan, id));
  for (const HueChoice& choice : hueChoices()) view.hues.push_back({std::string(choice.hue), std::string(choice.word)});
  return view;
}

}  // namespace lumaro
