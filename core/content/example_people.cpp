/*
 * Holds the fixed table of example people and three read-only lookups over it. The table is a
 * function-local static built on the first call, so every span and pointer handed out refers to
 * the same entries and stays valid for the rest of the program. examplePeople exposes the whole
 * table in order. examplePeopleOf filters it by scorecard with a linear scan, and findPersona
 * matches on id alone, returning null when nothing matches. The string_view fields point at string
 * literals, so they never outlive their text.
 */
#include "content/example_people.h"

namespace lumaro {
namespace {

using enum ScorecardId;

// The static local is initialised once, on first use, and never rebuilt. Callers may keep the
// addresses of entries indefinitely, which the pointer-returning lookups below rely on.
const std::vector<Persona>& personas() {
  // Entries sit in blocks of three per scorecard, and the letter after "persona-" agrees with the
  // scorecard. The tests pin this order and also require each goal id and tag to exist for the
  // same scorecard. A new entry must keep those rules.
  static const std::vector<Persona> kPeople = {
      {"persona-h-1",
       healthy,
       "Marisol",
       "Marisol works long shifts at a hospital and wants calmer evenings and deeper sleep.",
       {"h-bed-on-time", "h-quiet-minutes", "h-evening-screens", "h-phone-free-mornings",
        "h-three-good-things", "h-drink-water"},
       {"sleep", "stress", "screens"}},
      {"persona-h-2",
       healthy,
       "Devon",
       "Devon spends most of the day at a desk and wants to feel strong and get outside again.",
       {"h-move-4-days", "h-walk-daily-steps", "h-strength-twice", "h-time-outdoors",
        "h-drink-water", "h-fewer-sugary-drinks"},
       {"movement", "strength", "outdoors", "water"}},
      {"persona-h-3",
       healthy,
       "Walter",
       "Walter retired last spring and wants to stay active, eat well and keep up with his "
       "checkups.",
       {"h-book-checkups", "h-walk-daily-steps", "h-more-vegetables", "h-cook-at-home",
        "h-time-outdoors", "h-bed-on-time"},
       {"checkups", "food", "movement"}},
      {"persona-p-1",
       people,
       "Priya",
       "Priya juggles a full-time job and two school-age kids and wants more unhurried time with "
       "her family.",
       {"p-family-meals", "p-weekly-date", "p-protect-family-time", "p-say-thanks-at-home",
        "p-call-family", "p-listen-well"},
       {"family", "partner", "boundaries", "listening"}},
      {"persona-p-2",
       people,
       "Luca",
       "Luca moved to a new city last year and is ready to build a circle of friends there.",
       {"p-meet-new-people", "p-join-a-group", "p-know-my-neighbors", "p-reach-out-to-friends",
        "p-walk-with-a-friend", "p-host-a-meal"},
       {"friends", "community", "reachout"}},
      {"persona-p-3",
       people,
       "Gloria",
       "Gloria's children are grown, and she wants to stay close to them while giving more to "
       "her neighborhood.",
       {"p-volunteer-weekly", "p-small-kind-things", "p-call-family", "p-know-my-neighbors",
        "p-walk-with-a-friend", "p-say-thanks-at-home"},
       {"community", "family", "gratitude"}},
      {"persona-m-1",
       money,
       "Jamal",
       "Jamal is settling into his first full-time job and wants to see where his paycheck goes.",
       {"m-track-spending", "m-simple-budget", "m-save-every-week", "m-eating-out-limit",
        "m-trim-subscriptions", "m-pause-before-buying"},
       {"awareness", "budget", "spending", "saving"}},
      {"persona-m-2",
       money,
       "Ingrid",
       "Ingrid runs a busy household on one income and wants a small cushion and a little less "
       "owed each month.",
       {"m-rainy-day-fund", "m-pay-down-a-debt", "m-no-spend-days", "m-simple-budget",
        "m-sell-unused-things", "m-track-spending"},
       {"saving", "debt", "planning"}},
      {"persona-m-3",
       money,
       "Kenji",
       "Kenji is in the middle of his career and wants to grow what he earns while giving back "
       "along the way.",
       {"m-ask-for-pay-review", "m-side-project-income", "m-grow-earning-skills", "m-give-weekly",
        "m-save-every-week", "m-sell-unused-things"},
       {"income", "giving", "planning"}},
      {"persona-b-1",
       better,
       "Aisha",
       "Aisha is a few years into her career and wants to sharpen her skills for her next step.",
       {"b-practice-a-skill", "b-finish-a-course", "b-ask-for-feedback", "b-refresh-resume",
        "b-learn-from-someone", "b-focus-hour"},
       {"career", "skills", "learning"}},
      {"persona-b-2",
       better,
       "Mateo",
       "Mateo runs a small repair shop and wants calmer, more focused days with time left to "
       "read.",
       {"b-focus-hour", "b-plan-tomorrow", "b-finish-on-time", "b-less-scrolling",
        "b-read-every-day", "b-weekly-look-back"},
       {"focus", "habits", "reading"}},
      {"persona-b-3",
       better,
       "Ruth",
       "Ruth is easing into retirement and wants to spend her days on what matters most to her.",
       {"b-name-what-matters", "b-weekly-look-back", "b-make-something", "b-work-on-a-dream",
        "b-read-every-day", "b-practice-a-skill"},
       {"purpose", "creativity", "reading"}},
  };
  return kPeople;
}

}  // namespace

// The span views the static vector directly, so it copies nothing and never dangles.
std::span<const Persona> examplePeople() { return personas(); }

// Returns pointers in table order. A scorecard with no people gives an empty vector rather than an
// error.
std::vector<const Persona*> examplePeopleOf(ScorecardId scorecard) {
  std::vector<const Persona*> found;
  for (const Persona& persona : personas())
    if (persona.scorecardId == scorecard) found.push_back(&persona);
  return found;
}

// Compares only the id, so looking up a display name returns null. The first match wins, although
// the tests require ids to be unique.
const Persona* findPersona(std::string_view id) {
  for (const Persona& persona : personas())
    if (persona.id == id) return &persona;
  return nullptr;
}

}  // namespace lumaro
