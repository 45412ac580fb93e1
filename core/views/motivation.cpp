/*
 * Builds the motivation page from a plan and its score index. It trims the mission and vision and
 * adds their vocabulary hints and up to three examples each. It groups the goals scorecardGoals
 * returns by scorecard, scoring each with goalView, and lifts every goal whose settled score is a
 * hard stretch out of its tile into one list sorted lowest first; each tile then says where its
 * lifted goals went. Keepsakes become rows whose links open only when both address rules accept
 * them. checkKeepsake separately turns typed keepsake input into what would be saved, or into a
 * problem sentence.
 */
#include "views/motivation.h"

#include <algorithm>

#include "content/question_sets.h"
#include "content/scorecards.h"
#include "content/vocabulary.h"
#include "plan/js_text.h"
#include "plan/links.h"
#include "plan/web_address.h"
#include "scoring/views.h"
#include "scoring/week_scores.h"
#include "views/link_label.h"

namespace lumaro {
namespace {

// This caps the examples per text; fewer are shown when the content list is shorter.
constexpr std::size_t kExamples = 3;

// A key with no vocabulary term gives an empty hint rather than failing.
std::string explanation(std::string_view key) {
  const VocabularyTerm* term = vocabularyTerm(key);
  return term ? std::string(term->explain) : std::string();
}

std::string_view kindName(KeepsakeKind kind) {
  switch (kind) {
    case KeepsakeKind::quote: return "Quote";
    case KeepsakeKind::link: return "Link";
    case KeepsakeKind::note: return "Note";
  }
  // This is reached only for a value outside the three enumerators.
  return "Note";
}

// This wording is used when some but not all of a tile's goals were lifted: n of 1 reads "One more
// goal...", n of 2 reads "2 more goals...".
std::string moreLifted(std::size_t n) {
  return n == 1 ? std::string("One more goal is under Worth remembering this week, above.")
                : std::to_string(n) + " more goals are under Worth remembering this week, above.";
}

// This wording is used when every goal of a tile was lifted: n of 1 reads "Its goal...", n of 2
// reads "All 2 goals...".
std::string allLifted(std::size_t n) {
  return n == 1 ? std::string("Its goal is under Worth remembering this week, above.")
                : "All " + std::to_string(n) + " goals are under Worth remembering this week, above.";
}

KeepsakeRow keepsakeRow(const Keepsake& keepsake) {
  KeepsakeRow row{keepsake.id, keepsake.kind, std::string(kindName(keepsake.kind)), keepsake.text, {}, {}};
  // A missing or whitespace-only link leaves both href and linkLabel empty.
  if (!keepsake.link || trimText(*keepsake.link).empty()) return row;
  const std::optional<WebAddress> address = webAddress(*keepsake.link);
  // A plan's link is outside text: it opens only when both the typed-address
  // rule and the clickable-link rule take it; otherwise it shows as it stands.
  if (address && clickableHref(address->href)) {
    row.href = address->href;
    row.linkLabel = linkLabel(*address);
  } else {
    // A rejected link keeps no href and shows its trimmed typed text as the label.
    row.linkLabel = std::string(trimText(*keepsake.link));
  }
  return row;
}

}  // namespace

bool hadHardStretch(std::optional<double> score) {
  const Face face = faceFor(score);
  return face == Face::slipping || face == Face::off;
}

// For a link keepsake only the address can fail; empty words are filled from the address label,
// and the link is saved as the trimmed typed text, not the normalised href. For a quote or note
// the link is ignored and left empty, and only empty trimmed text is a problem.
KeepsakeCheck checkKeepsake(KeepsakeKind kind, std::string_view text, std::string_view link) {
  KeepsakeCheck check;
  check.kind = kind;
  check.text = std::string(trimText(text));
  if (kind == KeepsakeKind::link) {
    const std::optional<WebAddress> address = webAddress(link);
    if (!address) {
      check.problem = "Add a web address, like example.com/talk.";
      check.field = "link";
      return check;
    }
    if (check.text.empty()) check.text = linkLabel(*address);
    check.link = std::string(trimText(link));
    return check;
  }
  if (check.text.empty()) {
    check.problem = "Write a few words first, then save.";
    check.field = "text";
  }
  return check;
}

MotivationView buildMotivation(const Plan& plan, const ScoreIndex& index, const DateKey& ref, const MotivationArgs&) {
  MotivationView view;
  // Trimming makes a whitespace-only mission read as empty.
  view.mission.value = std::string(trimText(plan.profile.mission));
  view.mission.hint = explanation("mission");
  for (std::size_t i = 0; i < kExamples && i < missionExamples().size(); ++i)
    view.mission.examples.emplace_back(missionExamples()[i]);
  view.vision.value = std::string(trimText(plan.profile.vision));
  view.vision.hint = explanation("vision");
  for (std::size_t i = 0; i < kExamples && i < visionExamples().size(); ++i)
    view.vision.examples.emplace_back(visionExamples()[i].text);

  view.whysTitle = "My whys";
  // The suffix appears only when business terms are on and the vocabulary has a "why" term.
  if (plan.settings.businessTerms)
    if (const VocabularyTerm* why = vocabularyTerm("why")) view.whysTitle += " (" + std::string(why->business) + ")";

  for (ScorecardId id : kScorecardIds) {
    const Scorecard card = scorecardOf(plan, id);
    MotivationScorecard tile{id, card.name, card.blurb, card.hue, false, {}, {}, {}};
    // This counts this scorecard's lifted goals for the tile's wording.
    std::size_t lifted = 0;
    const std::vector<const Goal*> goals = scorecardGoals(plan.goals, id);
    for (const Goal* goal : goals) {
      const ScoreView goalScore = goalView(index, *goal, ref);
      MotivationGoal row;
      row.goalId = goal->id;
      row.name = goal->name;
      row.why = std::string(trimText(goal->why));
      row.whyLabel = "my why for " + goal->name;
      row.scorecard = id;
      row.scorecardName = card.name;
      row.hue = card.hue;
      // A provisional score, meaning this week so far, stays empty, so that goal keeps Face none
      // and is never lifted.
      if (!goalScore.provisional) row.score = goalScore.score;
      row.face = faceFor(row.score);
      if (hadHardStretch(row.score)) {
        view.hardStretch.push_back(std::move(row));
        ++lifted;
      } else {
        tile.goals.push_back(std::move(row));
      }
    }
    tile.noActiveGoal = goals.empty();
    // There are three cases: no goals, every goal lifted, or some lifted. A tile with goals and
    // none lifted gets neither text.
    if (goals.empty()) tile.empty = "No active goals here yet.";
    else if (tile.goals.empty()) tile.empty = allLifted(lifted);
    else if (lifted > 0) tile.lifted = moreLifted(lifted);
    view.scorecards.push_back(std::move(tile));
  }
  // The sort is stable, so equal scores keep scorecard order, then goal order. Rows got here only
  // through hadHardStretch, which the tests show is false for a missing score. Scores of 50, 12.5
  // and 25 come out as 12.5, 25, 50.
  std::stable_sort(view.hardStretch.begin(), view.hardStretch.end(),
                   [](const MotivationGoal& a, const MotivationGoal& b) { return *a.score < *b.score; });

  // Rows keep the plan's keepsake order.
  for (const Keepsake& keepsake : plan.motivation) view.keepsakes.push_back(keepsakeRow(keepsake));
  return view;
}

}  // namespace lumaro
