/*
 * Builds the Getting Started page's view from the plan. buildStart picks one form: a sample plan
 * gets the Welcome text, and a plan with onboarding not done gets the first-run flow. Any other
 * plan gets the hub, with a card per scorecard plus the About me rows. The plan key and the Get to
 * know me scorecards are filled before that choice, so every form carries them. Cards are built in
 * scorecard order and share one flag, so only the first card not set up is marked primary.
 */
#include "views/getting_started.h"

#include <algorithm>

#include "content/question_sets.h"
#include "content/scorecards.h"
#include "plan/js_text.h"
#include "plan/json_number.h"
#include "plan/names.h"
#include "scoring/views.h"
#include "wording/numbers.h"

namespace lumaro {
namespace {

// A scorecard counts as set up only when its id is in the profile's list. Goals on it make no
// difference.
bool isSetUp(const Plan& plan, ScorecardId id) {
  const auto& setUp = plan.profile.scorecardsSetUp;
  return std::find(setUp.begin(), setUp.end(), id) != setUp.end();
}

// The first word of the trimmed name, for the hub's greeting.
std::string firstWord(std::string_view name) {
  const std::string_view trimmed = trimText(name);
  // When the name is a single word, find_first_of returns npos and substr keeps the whole word. An
  // empty name gives an empty word.
  const std::size_t end = trimmed.find_first_of(" \t\r\n");
  return std::string(trimmed.substr(0, end));
}

StartWelcome welcomeOf(const Plan& plan) {
  StartWelcome w;
  w.heading = "Make a plan that is yours";
  w.lead =
      "Lumaro is a scorecard for your whole life, written in everyday words. You pick a few goals you can measure, "
      "check in with one tap, and see on one screen whether you are on course.";
  w.start = "Start my own plan";
  w.explore = "Keep exploring the example";
  w.time = "About ten minutes. Your answers are saved as you go, so you can stop and come back.";
  w.example = "Jordan's example plan is made up. Starting your own plan replaces it.";
  w.stepsHeading = "Five steps to a working dashboard";
  w.steps = {{"For My Eyes Only", "A private look at where you are today."},
             {"Get to know me", "Ten quick statements about your health and habits."},
             {"My profile", "See yourself reflected back in a few lines."},
             {"Borrow goals", "Keep the goals you like from three example people."},
             {"Choose and rank", "Put what matters most first. Your dashboard opens."}};
  // The first scorecard in kScorecardIds is named as the starting one, under the plan's own name
  // for it.
  w.firstScorecard = "You start with " + scorecardOf(plan, kScorecardIds[0]).name + ".";
  w.others = " Add the other three whenever you are ready.";
  w.scorecardsLabel = "The four scorecards";
  for (ScorecardId id : kScorecardIds) {
    const Scorecard card = scorecardOf(plan, id);
    w.scorecards.push_back({id, card.name, card.hue});
  }
  return w;
}

std::string deeperLine(const Plan& plan) {
  // Counts the personality items that have an answer in the plan. Each item counts once even if
  // answered twice, and answers whose ids match no item are ignored. For example, 7 answers out of
  // 20 items read "7 of 20 answered".
  const std::size_t total = personalityItems().size();
  std::size_t answered = 0;
  for (const PersonalityItem& item : personalityItems())
    if (std::any_of(plan.personality.begin(), plan.personality.end(),
                    [&](const auto& answer) { return answer.first == item.id; }))
      ++answered;
  if (answered == 0) return "Optional. Twenty statements about five broad sides of you, about three minutes.";
  if (answered == total) return "Done. Open it to see your five traits in plain words.";
  return std::to_string(answered) + " of " + std::to_string(total) + " answered. Pick up where you left off.";
}

// primaryTaken is shared across all cards. The first card not set up sets it, so no later card is
// primary. Set-up cards return before touching it.
StartCard cardOf(const Plan& plan, const ScoreIndex& index, const DateKey& today, ScorecardId id, bool& primaryTaken) {
  const Scorecard sc = scorecardOf(plan, id);
  StartCard card;
  card.id = id;
  card.name = sc.name;
  card.question = sc.question;
  card.hue = sc.hue;
  card.setUp = isSetUp(plan, id);
  int active = 0;
  int later = 0;
  // Goals in any state other than active or later count in neither tally.
  for (const Goal& goal : plan.goals) {
    if (goal.scorecardId != id) continue;
    if (goal.state == GoalState::active) ++active;
    if (goal.state == GoalState::later) ++later;
  }
  if (card.setUp) {
    card.chip = "Ready";
    card.reading = readingOf(scorecardView(index, id, today));
    card.counts = countText(active, "active goal");
    // The Later count is appended only when there is at least one, for example ", 2 in Later".
    if (later > 0) card.counts += ", " + std::to_string(later) + " in Later";
    card.open = "Open " + sc.name;
    card.addGoal = "Add a goal";
    card.addGoalLabel = "Add a goal to " + sc.name;
    return card;
  }
  card.chip = "Not set up yet";
  // The second sentence of about depends on whether the scorecard already holds any active or
  // Later goals.
  const int goals = active + later;
  card.about = sc.blurb + ". " +
               (goals > 0 ? "You already have " + countText(goals, "goal") +
                                " here. Setting it up adds the check-up and example people."
                          : std::string("Ten quick statements, three example people, and your goals in order."));
  card.setUpButton = "Set up " + sc.name;
  card.primary = !primaryTaken;
  primaryTaken = true;
  return card;
}

StartHub hubOf(const Plan& plan, const ScoreIndex& index, const DateKey& today) {
  StartHub hub;
  hub.heading = "Getting Started";
  int setUp = 0;
  // setUp counts the set-up ids in kScorecardIds. The hub's sub line and progress line switch
  // wording only when it reaches 4.
  for (ScorecardId id : kScorecardIds) setUp += isSetUp(plan, id) ? 1 : 0;
  const std::string first = firstWord(plan.profile.name);
  // Without a first word, the greeting leaves out the comma and name entirely.
  const std::string comma = first.empty() ? std::string() : ", " + first;
  hub.sub = setUp == 4 ? "All four scorecards are set up" + comma + ". Your whole life is on one screen now."
                       : "Your plan is up and running" + comma +
                             ". Add the other scorecards when you are ready. Each one takes about five minutes.";
  StartProgress& progress = hub.progress;
  progress.setUp = setUp;
  progress.ringLabel = std::to_string(setUp) + " of 4 scorecards set up";
  progress.middle = std::to_string(setUp) + "/4";
  progress.title = progress.ringLabel;
  progress.line = setUp < 4 ? "Balance is the goal: a plan works best when all four sides of your life are in it."
                            : "Nice work. Check in as you go and Lumaro keeps the score.";
  progress.home = "Go to Home";
  hub.cardsHeading = "The four scorecards";
  bool primaryTaken = false;
  for (ScorecardId id : kScorecardIds) hub.cards.push_back(cardOf(plan, index, today, id, primaryTaken));
  hub.aboutHeading = "About me";
  hub.about = {{"reflection", "For My Eyes Only", "Your private reflection, your goal lines, and your mission and vision."},
               {"profile", "My profile", "Your photo, mission, vision, focus and style on one page."},
               {"personality", "Want to go deeper?", deeperLine(plan)}};
  return hub;
}

}  // namespace

StartView buildStart(const Plan& plan, const ScoreIndex& index, const DateKey& today, const StartArgs& args) {
  StartView view;
  // The plan key is the profile's creation time as text, so a plan created at another time gets
  // another key.
  view.planKey = numberText(plan.profile.createdAt);
  for (ScorecardId id : kScorecardIds)
    if (isSetUp(plan, id)) view.knowMe.push_back(id);
  // With nothing set up, Get to know me still shows the first scorecard's statements.
  if (view.knowMe.empty()) view.knowMe.push_back(kScorecardIds[0]);
  // Order matters here: the sample check comes first, so a sample plan gets the Welcome whatever
  // its onboarding state.
  if (plan.isSample) {
    view.form = "welcome";
    view.welcome = welcomeOf(plan);
    return view;
  }
  if (!plan.profile.onboardingDone) {
    view.form = "flow";
    return view;
  }
  view.form = "hub";
  // A route opens a setup flow only when it parses as a scorecard id that is not set up yet.
  // Otherwise opening stays empty.
  if (args.routeId)
    if (const std::optional<ScorecardId> id = scorecardIdFrom(*args.routeId); id && !isSetUp(plan, *id))
      view.opening = id;
  view.hub = hubOf(plan, index, today);
  return view;
}

}  // namespace lumaro
