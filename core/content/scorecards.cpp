#include "content/scorecards.h"

namespace lumaro {
namespace {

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

Scorecard scorecardOf(const Plan& plan, ScorecardId id) {
  Scorecard card = builtInScorecard(id);
  if (!plan.scorecards) return card;
  for (const auto& [overridden, setup] : *plan.scorecards) {
    if (overridden != id) continue;
    card.name = setup.name;
    card.question = setup.question;
    card.areas = setup.areas;
    card.hue = setup.hue;
    card.custom = true;
  }
  return card;
}

}  // namespace lumaro
