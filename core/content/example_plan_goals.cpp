/*
 * Defines the twelve goals of the example plan as one static table, three per scorecard. Each
 * entry gives, in order: the key, scorecard, other scorecards, area, name, what is wanted, why,
 * rhythm, two week counts, a library goal id, the keys of goals it helps, its measures and its
 * actions. The key becomes the goal id "sg-<key>" and the prefix of its action and measure ids.
 * The example life and the helps lists refer to goals by these keys. Table order sets each goal's
 * rank within its scorecard and the order in which the shared draws are spent.
 */
#include "content/example_plan_parts.h"

namespace lumaro {
namespace {

using enum ScorecardId;
using enum Rhythm;
using enum MeasureKind;
using enum Period;
// Short aliases keep each table row on a few lines. Do marks a measure of effort and Get marks a
// measure of result.
constexpr MeasureRole Do = MeasureRole::doing;
constexpr MeasureRole Get = MeasureRole::getting;
// Fills the start and repeat slots that a row leaves empty.
constexpr std::nullopt_t none = std::nullopt;

// A habit repeats on the given schedule and starts undone. The plan builder gives undone habits up
// to two recent done dates from draws.
SampleAction habit(std::string_view text, Repeat repeat) {
  return {text, ActionKind::habit, repeat, false};
}
// A one-off task, with no repeat and not done.
SampleAction task(std::string_view text) { return {text, ActionKind::task, none, false}; }
// A task already done. The plan builder dates it three days after its goal began, and it takes no
// draws.
SampleAction doneTask(std::string_view text) { return {text, ActionKind::task, none, true}; }

}  // namespace

// Measures read: kind, role, label, unit, period, target, start, then the
// shaping numbers from, to and noise.
const std::vector<SampleGoal>& sampleGoals() {
  // Shaping numbers drive the check-ins. For a moveNumber such as the cushion, which has start 0,
  // target 1500, from 0.04 and to 0.74, the current week's reading lands near 1500*0.74 = 1110
  // before noise. For the heart rate, which runs from 72 toward 64 with to 0.62, it lands near 67.
  // A from above 1, as in the drinks row, starts a stayUnder measure over its limit. A doneOrNot
  // row yields no check-ins at all. An empty library id leaves the goal unlinked, and each helps
  // key must name another row here.
  static const std::vector<SampleGoal> kGoals = {
      // clang-format off
      {"exercise", healthy, {}, "My Body", "Get regular exercise",
       "Move my body for 30 minutes, four days a week.",
       "I want the energy to keep up with my kids, and a stronger heart.",
       twiceWeekly, 26, 14, "h-move-4-days", {"friend"},
       {{howOften, Do, "Days I exercised", "days", week, 4, none, 0.5, 1, 0.18},
        {moveNumber, Get, "Resting heart rate", "bpm", week, 64, 72, 0, 0.62, 0.05}},
       {habit("Lay out workout clothes the night before", Repeat::daily),
        doneTask("Book the Saturday morning class")}},
      {"sleep", healthy, {}, "My Mind", "Sleep seven hours",
       "Sleep at least seven hours on work nights.",
       "I think more clearly and I am kinder when I am rested.",
       daily, 20, 12, "h-bed-on-time", {"exercise", "certificate"},
       {{howMuch, Do, "Hours I slept", "hours", day, 7, none, 0.84, 0.97, 0.07}},
       {habit("Phone on the charger in the kitchen by 10", Repeat::daily)}},
      {"drinks", healthy, {}, "Feed Me", "Keep drinks to four a week",
       "Have no more than four drinks in a week.",
       "I sleep better and my mornings are easier.",
       weekly, 16, 10, "", {"sleep", "fund"},
       {{stayUnder, Do, "Drinks this week", "drinks", week, 4, none, 1.5, 1.05, 0.28}},
       {doneTask("Keep sparkling water in the fridge")}},
      {"family", people, {}, "Family", "Call family every week",
       "Call Mom or my sister twice a week.",
       "They matter most, and weeks slip by without my noticing.",
       weekly, 26, 14, "p-call-family", {},
       {{howOften, Do, "Calls I made", "calls", week, 2, none, 1, 0.45, 0.25}},
       {habit("Call on the Sunday afternoon walk", Repeat::weekly)}},
      {"friend", people, {healthy}, "Friends", "See a friend in person",
       "Spend time with a friend, face to face, once a week.",
       "I feel like myself again after a good conversation.",
       weekly, 26, 12, "p-reach-out-to-friends", {},
       {{howOften, Do, "Times I saw a friend", "times", week, 1, none, 0.9, 0.6, 0.45},
        {howItFeels, Get, "How connected I feel", "rating", week, 80, none, 0.95, 0.72, 0.12}},
       {task("Text Sam about Thursday coffee")}},
      {"volunteer", people, {}, "Community", "Help at the food pantry",
       "Give two hours a week at the neighborhood food pantry.",
       "I want my kids to see what showing up looks like.",
       weekly, 26, 8, "p-volunteer-weekly", {},
       {{howMuch, Do, "Hours I gave", "hours", week, 2, none, 0.9, 0.8, 0.3}},
       {habit("Sign up for the Saturday shift", Repeat::weekly)}},
      {"fund", money, {}, "Save", "Build a starter cushion",
       "Set aside 1,500 dollars for surprises.",
       "One car repair should not turn into a crisis.",
       weekly, 20, 14, "m-rainy-day-fund", {},
       {{howMuch, Do, "Dollars moved to savings", "dollars", week, 75, none, 0.95, 1.05, 0.12},
        {moveNumber, Get, "Cushion balance", "dollars", week, 1500, 0, 0.04, 0.74, 0.01}},
       {doneTask("Set up the automatic Friday transfer")}},
      {"lunch", money, {healthy}, "Spend", "Pack lunch on workdays",
       "Bring lunch from home four workdays a week.",
       "It saves money and I eat better.",
       twiceWeekly, 12, 9, "m-eating-out-limit", {"fund"},
       {{howOften, Do, "Days I packed lunch", "days", week, 4, none, 0.8, 0.98, 0.14}},
       {habit("Cook a double batch on Sunday", Repeat::weekly)}},
      {"moneycheck", money, {}, "Spend", "Look at my money weekly",
       "Spend ten minutes every week looking at what came in and went out.",
       "No more surprises at the end of the month.",
       weekly, 26, 14, "m-track-spending", {},
       {{howOften, Do, "Weekly money check done", "times", week, 1, none, 0.95, 1, 0.2}},
       {habit("Money check with Friday coffee", Repeat::weekly)}},
      {"certificate", better, {money}, "Work", "Earn my project certificate",
       "Pass the project management certificate exam.",
       "It opens the door to the team lead role.",
       twiceWeekly, 18, 13, "b-finish-a-course", {},
       {{howMuch, Do, "Hours I studied", "hours", week, 4, none, 0.85, 0.35, 0.15},
        {doneOrNot, Get, "Exam passed", "done", week, 1, none, 0, 0, 0.1}},
       {task("Book the exam date"),
        habit("Study before work on Tuesday and Thursday", Repeat::weekly)}},
      {"read", better, {}, "Learn", "Read every day",
       "Read for twenty minutes a day.",
       "I miss getting lost in a good book.",
       daily, 12, 7, "b-read-every-day", {"certificate"},
       {{howMuch, Do, "Minutes I read", "minutes", day, 20, none, 0.7, 0.62, 0.3}},
       {doneTask("Keep the book on my pillow")}},
      {"journal", better, {}, "Purpose", "Write three mornings a week",
       "Write in my journal three mornings a week.",
       "Writing is how I work out what I think.",
       twiceWeekly, 12, 10, "b-make-something", {},
       {{howOften, Do, "Mornings I wrote", "days", week, 3, none, 0.75, 0.55, 0.25},
        {howItFeels, Get, "How clear my mind feels", "rating", week, 80, none, 0.8, 0.7, 0.15}},
       {habit("Notebook and pen on the kitchen table", Repeat::daily)}},
      // clang-format on
  };
  return kGoals;
}

}  // namespace lumaro
