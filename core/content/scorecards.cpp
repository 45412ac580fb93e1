/*
 * Holds the four built-in scorecards and lays a plan's stored version over one of them.
 * normaliseScorecardOverride cleans a version, and sameAsBuiltIn tells whether the cleaned result
 * matches the shipped card. scorecardOf uses both, so a stored version that changes nothing leaves
 * the card built-in and not marked custom.
 */
#include "content/scorecards.h"

#include <algorithm>

#include "plan/js_text.h"
#include "store/store_text.h"

namespace lumaro {
namespace {

// Each entry must sit at the index of its own id, since builtInScorecard looks cards up by the
// enum's number.
const Scorecard kBuiltIn[] = {
    {ScorecardId::healthy, "Healthy Me", "Internal process", "Am I taking care of myself?",
     {"My Body", "My Mind", "Feed Me"}, "Body, mind and food", "sea", false},
    {ScorecardId::people, "Me and People", "Customer", "How am I showing up for the people in my life?",
     {"Family", "Friends", "Community"}, "Family, friends and community", "berry", false},
    {ScorecardId::money, "Money and Me", "Financial", "Is the way I am living working?",
     {"Earn", "Spend", "Save"}, "Earn, spend and save", "cobalt", false},
    {ScorecardId::better, "A Better Me", "Learning and growth", "Am I growing?",
     {"Learn", "Work", "Purpose"}, "Learn, work and purpose", "iris", false},
};

}  // namespace

const Scorecard& builtInScorecard(ScorecardId id) { return kBuiltIn[static_cast<int>(id)]; }

bool isHue(std::string_view hue) {
  for (std::string_view known : {"sea", "berry", "cobalt", "iris", "slate", "indigo", "orchid", "plum"})
    if (hue == known) return true;
  return false;
}

ScorecardOverride normaliseScorecardOverride(ScorecardId id, const ScorecardInput& input) {
  const Scorecard& builtIn = builtInScorecard(id);
  // An absent field cleans to empty text, which the steps below replace with the built-in value.
  auto clean = [](const std::optional<std::string>& text, std::size_t limit) {
    return text ? cutToLength(trimText(*text), limit) : std::string();
  };
  ScorecardOverride setup;
  setup.name = clean(input.name, kScorecardNameLength);
  if (setup.name.empty()) setup.name = builtIn.name;
  setup.question = clean(input.question, kScorecardQuestionLength);
  if (setup.question.empty()) setup.question = builtIn.question;
  for (const std::string& area : input.areas ? *input.areas : builtIn.areas) {
    std::string cleaned = cutToLength(trimText(area), kScorecardAreaLength);
    // Blank areas and exact repeats after cleaning are dropped. Repeats that differ only in case
    // are kept, unlike in addArea.
    if (cleaned.empty() || std::find(setup.areas.begin(), setup.areas.end(), cleaned) != setup.areas.end())
      continue;
    // The check comes after the skip, so only kept areas count toward five. For example, seven
    // areas with one blank keep the first five non-blank ones.
    if (setup.areas.size() == kScorecardAreas) break;
    setup.areas.push_back(std::move(cleaned));
  }
  // A list that cleans to nothing falls back to the built-in areas, so a card keeps at least one
  // area.
  if (setup.areas.empty()) setup.areas = builtIn.areas;
  setup.hue = input.hue && isHue(*input.hue) ? *input.hue : builtIn.hue;
  return setup;
}

bool sameAsBuiltIn(ScorecardId id, const ScorecardOverride& setup) {
  const Scorecard& builtIn = builtInScorecard(id);
  return setup.name == builtIn.name && setup.question == builtIn.question && setup.hue == builtIn.hue &&
         setup.areas == builtIn.areas;
}

Scorecard scorecardOf(const Plan& plan, ScorecardId id) {
  Scorecard card = builtInScorecard(id);
  if (!plan.scorecards) return card;
  for (const auto& [overridden, stored] : *plan.scorecards) {
    if (overridden != id) continue;
    const ScorecardOverride setup =
        normaliseScorecardOverride(id, {stored.name, stored.question, stored.areas, stored.hue});
    if (sameAsBuiltIn(id, setup)) {
      card = builtInScorecard(id);
      continue;
    }
    card.name = setup.name;
    card.question = setup.question;
    card.areas = setup.areas;
    card.hue = setup.hue;
    card.blurb.clear();
    // The blurb becomes the areas joined by commas, for example "Earn, Spend, Give", in place of
    // the built-in sentence.
    for (const std::string& area : setup.areas) card.blurb += (card.blurb.empty() ? "" : ", ") + area;
    card.custom = true;
  }
  return card;
}

}  // namespace lumaro
