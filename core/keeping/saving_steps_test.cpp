/*
 * Table tests for the four keeping decisions, each case naming what it shows. kMine is a real plan
 * of lineage 100 changed at 500. Other plans are of lineage 200 or more, and the sample's lineage
 * is 5.
 */
#include "keeping/saving_steps.h"

#include <gtest/gtest.h>

#include <optional>

#include "keeping/test_facts.h"

namespace lumaro {
namespace {

const PlanFacts kMine = realFacts(100, 500);

struct KeptCase {
  const char* what;
  std::optional<PlanFacts> kept;
  PlanFacts plan;
  KeptAfter expected;
};

TEST(KeptAfter, FollowsRealPlansAndTheirBlankVersions) {
  // Only a blank plan of the kept lineage drops the kept one. Nothing kept with a blank plan
  // yields kept, which here means still nothing.
  const KeptCase cases[] = {
      {"a real plan becomes kept", {}, kMine, KeptAfter::plan},
      {"a newer real plan replaces it", realFacts(200), kMine, KeptAfter::plan},
      {"a blank version of it drops it", kMine, blankFacts(100), KeptAfter::none},
      {"a blank plan of another lineage leaves it", kMine, blankFacts(200), KeptAfter::kept},
      {"the example leaves it", kMine, sampleFacts(), KeptAfter::kept},
      // Nothing kept stays nothing.
      {"nothing kept, a blank plan", {}, blankFacts(200), KeptAfter::kept},
  };
  // An absent kept plan is passed as null, as keptAfter expects when nothing is kept.
  for (const KeptCase& c : cases) EXPECT_EQ(keptAfter(c.kept ? &*c.kept : nullptr, c.plan), c.expected) << c.what;
}

// Builds the facts of a change with kept and accepted lineages as given. blankLineages is empty,
// and neither startingOver nor asking is set.
ChangeFacts change(PlanFacts plan, std::optional<Time> kept = std::nullopt, std::optional<Time> accepted = std::nullopt) {
  ChangeFacts facts;
  facts.plan = plan;
  facts.keptLineage = kept;
  facts.accepted = accepted;
  return facts;
}

// Takes facts by value, so each case's tweak applies only to its own copy.
ChangeFacts with(ChangeFacts facts, void (*more)(ChangeFacts&)) {
  more(facts);
  return facts;
}

struct ChangeCase {
  const char* what;
  ChangeFacts facts;
  ChangeStep expected;
};

TEST(ChangeStep, NeverLetsABlankPlanGoOverAKeptOneUnasked) {
  using enum ChangeThen;
  const PlanFacts fresh = blankFacts(200);
  const PlanFacts named = realFacts(200);
  // Expected steps give then, accept, noteBlank and endStartingOver in order, with omitted fields
  // false. The blank plan of lineage 200 always has noteBlank set, except when starting over,
  // which instead accepts it and ends starting over.
  const ChangeCase cases[] = {
      {"the example is never written", change(sampleFacts(), 100), {stop}},
      {"a plan of the kept lineage is written", change(kMine, 100), {schedule}},
      {"a blank plan with nothing kept is written", change(fresh), {schedule, false, true}},
      {"a blank plan over a kept one asks", change(fresh, 100), {ask, false, true}},
      {"no second question while asking", with(change(fresh, 100), [](ChangeFacts& f) { f.asking = true; }),
       {stop, false, true}},
      {"an accepted blank plan is still not written", change(fresh, 100, 200), {stop, false, true}},
      {"starting over writes the blank plan",
       with(change(fresh, 100), [](ChangeFacts& f) { f.startingOver = true; }), {schedule, true, false, true}},
      {"a filled plan that began blank asks",
       with(change(named, 100), [](ChangeFacts& f) { f.blankLineages = {300, 200}; }), {ask}},
      {"a filled plan that began blank, while asking",
       with(change(named, 100), [](ChangeFacts& f) {
         // Lineage 200 is among the blank ones, so the filled plan would be asked about. A
         // question is already open, so the step stops.
         f.blankLineages = {200};
         f.asking = true;
       }),
       {stop}},
      {"a filled plan never seen blank is accepted", change(named, 100), {schedule, true}},
      {"an accepted filled plan is written",
       with(change(named, 100, 200), [](ChangeFacts& f) { f.blankLineages = {200}; }), {schedule}},
  };
  for (const ChangeCase& c : cases) EXPECT_EQ(changeStep(c.facts), c.expected) << c.what;
}

struct WriteCase {
  const char* what;
  WriteFacts facts;
  WriteStep expected;
};

TEST(WriteStep, HoldsWhatMustNotGoOverTheKeptPlan) {
  // Fields are dirty, plan facts, kept lineage and asking. A blank version of the kept lineage is
  // written, since only plans of another lineage are held.
  const WriteCase cases[] = {
      {"nothing dirty", {false, kMine, std::nullopt, false}, WriteStep::nothing},
      {"the example", {true, sampleFacts(), std::nullopt, false}, WriteStep::clean},
      {"a blank plan over another kept one", {true, blankFacts(200), 100, false}, WriteStep::hold},
      {"any plan while asking about the kept one", {true, realFacts(200), 100, true}, WriteStep::hold},
      {"a filled plan of another lineage, not asking", {true, realFacts(200), 100, false}, WriteStep::write},
      {"a blank version of the kept plan", {true, blankFacts(100), 100, false}, WriteStep::write},
      {"a blank plan with nothing kept", {true, blankFacts(200), std::nullopt, false}, WriteStep::write},
  };
  for (const WriteCase& c : cases) EXPECT_EQ(writeStep(c.facts), c.expected) << c.what;
}

struct AdoptCase {
  const char* what;
  PlanFacts incoming, current;
  bool dirty, choiceOpen, adopted;
};

TEST(AdoptsOtherWindow, TakesANewerPlanOrOneNothingHereWouldLose) {
  // Fields are incoming, current, dirty, choiceOpen and adopted. kMine was changed at 500, so
  // incoming 400 is older and 600 newer. A sample on screen is replaced by any plan unless a
  // choice is open.
  const AdoptCase cases[] = {
      {"nothing unsaved here", realFacts(100, 400), kMine, false, false, true},
      {"an older plan while changes are unsaved here", realFacts(100, 400), kMine, true, false, false},
      {"a newer plan even with unsaved changes", realFacts(100, 600), kMine, true, false, true},
      {"a newer plan while a choice is open", realFacts(100, 600), kMine, true, true, true},
      {"an older plan while a choice is open", realFacts(100, 400), kMine, false, true, false},
      {"any plan over the example", realFacts(100, 1), sampleFacts(50), true, false, true},
      {"not over the example while a choice is open", realFacts(100, 1), sampleFacts(50), true, true, false},
      {"the example is never adopted", sampleFacts(900), kMine, false, false, false},
  };
  for (const AdoptCase& c : cases)
    EXPECT_EQ(adoptsOtherWindow({c.incoming, c.current, c.dirty, c.choiceOpen}), c.adopted) << c.what;
}

}  // namespace
}  // namespace lumaro
