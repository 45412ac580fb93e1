/*
 * Builds the whole Home view from the plan, its score index and a reference date. buildHome scores
 * each scorecard once and reuses those views for the plan reading, the balance and the tiles. It
 * computes one goal view per active goal and passes goals and views together to the In action and
 * Focus sections, which pair them by position. homeBalance, focusOrder, dayStreak and homeDueLabel
 * are also exposed so each rule can be tested alone.
 */
#include "views/home.h"

#include <algorithm>

#include "content/scorecards.h"
#include "content/vocabulary.h"
#include "plan/js_text.h"
#include "scoring/display_rules.h"
#include "scoring/plan_view.h"
#include "scoring/scoring.h"
#include "views/goal_order.h"
#include "views/person.h"
#include "views/plan_counts.h"
#include "wording/dates.h"
#include "wording/due.h"
#include "wording/numbers.h"

namespace lumaro {
namespace {

// Returns the vocabulary term's everyday wording, or the key itself when there is no term, so a
// missing entry shows the raw key instead of failing.
std::string everyday(std::string_view key) {
  const VocabularyTerm* term = vocabularyTerm(key);
  return std::string(term ? term->everyday : key);
}

std::string trimmed(std::string_view text) { return std::string(trimText(text)); }

// Pairs a scorecard with its score view; buildHome sets empty to false once an active goal shows
// in it.
struct ScorecardScore {
  ScorecardId id;
  Scorecard card;
  ScoreView view;
  bool empty = true;
};

void fillTiles(HomeView& home, const std::vector<ScorecardScore>& cards) {
  std::vector<std::vector<std::optional<double>>> series;
  for (const ScorecardScore& card : cards) series.push_back(card.view.series);
  // The floor is taken from every series together before any tile is added, so all tiles use the
  // same one.
  home.sparkFloor = sparkFloor(series);
  for (const ScorecardScore& card : cards)
    home.scorecards.push_back({card.id, card.card.name, card.card.businessName, card.card.question, card.card.hue,
                               card.empty, "Set up " + card.card.name, card.card.name + ", last 12 weeks",
                               readingOf(card.view)});
}

void fillToDo(HomeView& home, const Plan& plan, const ScoreIndex& index, const DateKey& ref,
              const std::vector<std::string>& ticked) {
  // Works on a copy: a ticked Me Do is marked not done only here, so rankMeDos still ranks it as
  // open, while the row's done flag below is read from the plan's own record.
  std::vector<MeDo> meDos = plan.meDos;
  for (MeDo& meDo : meDos)
    if (std::find(ticked.begin(), ticked.end(), meDo.id) != ticked.end()) meDo.done = false;
  const std::vector<RankedMeDo> ranked = rankMeDos(meDos, behindGoalIds(index, ref), ref);
  const bool any = !plan.meDos.empty();
  home.toDo.any = any;
  home.toDo.empty = any ? "Everything here is done."
                        : "A Me Do is a to-do with a reason, tied to the life you are planning.";
  home.toDo.add = any ? "Add a Me Do" : "Add your first Me Do";
  // Rows follow rankMeDos' order, cut at five.
  for (std::size_t i = 0; i < ranked.size() && i < 5; ++i) {
    const RankedMeDo& entry = ranked[i];
    const auto own = std::find_if(plan.meDos.begin(), plan.meDos.end(),
                                  [&](const MeDo& meDo) { return meDo.id == entry.meDo->id; });
    HomeToDo row;
    row.meDoId = entry.meDo->id;
    row.item = entry.meDo->item;
    row.done = own != plan.meDos.end() && own->done;
    // A motivation that is blank once trimmed is left out, not shown as an empty line.
    if (entry.meDo->motivation && !trimText(*entry.meDo->motivation).empty()) row.motivation = entry.meDo->motivation;
    row.due = homeDueLabel(*entry.meDo, entry.reason == DueReason::dueToday, ref);
    // No chip for dueToday, because the due label already reads "Due today".
    if (entry.reason && *entry.reason != DueReason::dueToday) row.chip = std::string(dueReasonLabel(*entry.reason));
    home.toDo.items.push_back(std::move(row));
  }
}

// Weeks in a row of Good or better, back from last week (at most 26). The
// view's series already holds the last 12 weeks, so older weeks are scored
// only for a run that fills them all.
int goodWeeks(const ScoreIndex& index, const Goal& goal, const ScoreView& view, const DateKey& ref) {
  // Only the part beyond the 12-week series is capped: with 12 good weeks seen, goodWeekStreak
  // starts 84 days before ref and may add up to 14 more weeks.
  constexpr int kMost = 26;
  int weeks = 0;
  for (auto score = view.series.rbegin(); score != view.series.rend(); ++score) {
    // The run ends at the first unscored week, or at the first week whose score, rounded half up,
    // is under kGoodScore.
    if (!*score || roundHalfUp(**score) < kGoodScore) return weeks;
    ++weeks;
  }
  const int seen = static_cast<int>(view.series.size());
  return weeks + goodWeekStreak(index, goal, addDays(ref, -7 * seen), kMost - seen);
}

void fillInAction(HomeView& home, const Plan& plan, const ScoreIndex& index, const DateKey& ref,
                  const std::vector<const Goal*>& goals, const std::vector<ScoreView>& views) {
  home.inAction.empty = "Check-ins, habits and streaks show up here once you have a goal.";
  const int days = dayStreak(index, ref);
  home.inAction.streak = days > 0 ? "You have checked in " + countText(days, "day") + " in a row."
                                  : std::string("Check in today to start a streak.");
  const Goal* best = nullptr;
  int bestWeeks = 0;
  for (std::size_t g = 0; g < goals.size(); ++g) {
    const int weeks = goodWeeks(index, *goals[g], views[g], ref);
    // Strict > keeps the first goal among equals, and a goal with zero weeks never becomes best,
    // so goalStreak stays empty when no goal has a run.
    if (weeks > bestWeeks) {
      best = goals[g];
      bestWeeks = weeks;
    }
  }
  if (best)
    home.inAction.goalStreak =
        HomeGoalStreak{best->name, " has been Good or better for " + countText(bestWeeks, "week") + " in a row."};

  // Due rows come goal by goal in active-goal order, then in measuresOf's order within each goal.
  for (const Goal* goal : goals)
    for (const Measure* measure : measuresOf(index, goal->id))
      if (checkInDue(index, *measure, *goal, ref)) home.inAction.due.push_back({measure->id, measure->label, goal->name});

  struct Habit {
    const MeAction* action;
    const Goal* goal;
    std::size_t goalOrder;
    bool weekly;
  };
  std::vector<Habit> habits;
  // goalOrder is the goal's position in goals; habits of goals that are not in that list are
  // skipped.
  for (std::size_t g = 0; g < goals.size(); ++g)
    for (const MeAction& action : plan.actions)
      if (action.goalId == goals[g]->id && action.kind == ActionKind::habit)
        habits.push_back({&action, goals[g], g, action.repeat == Repeat::weekly});
  // Daily habits first, then by goal, then in the goal's own order.
  std::stable_sort(habits.begin(), habits.end(), [](const Habit& a, const Habit& b) {
    // Returning !a.weekly puts daily habits before weekly ones.
    if (a.weekly != b.weekly) return !a.weekly;
    if (a.goalOrder != b.goalOrder) return a.goalOrder < b.goalOrder;
    return a.action->order < b.action->order;
  });
  const WeekKey week = weekOf(ref);
  for (const Habit& habit : habits) {
    std::string rhythm = habit.weekly ? "Every week" : "Every day";
    if (habit.weekly) {
      std::optional<DateKey> latest;
      for (const DateKey& day : habit.action->doneDates)
        if (day >= week && day < ref && (!latest || day > *latest)) latest = day;
      if (latest) rhythm += ", done " + std::string(weekdayName(*latest));
    }
    home.inAction.habits.push_back(
        {habit.action->id, habit.action->text, actionDoneNow(*habit.action, ref), rhythm, habit.goal->name});
  }
}

void fillFocus(HomeView& home, const Plan& plan, const std::vector<const Goal*>& goals,
               const std::vector<ScoreView>& views) {
  home.focus.empty = "The goals that most need you this week show up here, each with your why.";
  home.focus.whyTerm = everyday("why");
  // focusOrder returns positions in goals, and the same position picks the matching view.
  const std::vector<std::size_t> order = focusOrder(goals, views);
  for (std::size_t i = 0; i < order.size() && i < 3; ++i) {
    const Goal& goal = *goals[order[i]];
    home.focus.goals.push_back({goal.id, goal.name, trimmed(goal.why), readingOf(views[order[i]])});
  }
  const int waiting = waitingProposals(plan);
  // The proposals line is set only while at least one proposal waits.
  if (waiting > 0) home.focus.proposals = countText(waiting, "proposal");
}

void fillProfile(HomeView& home, const Plan& plan) {
  home.profile.name = shownName(plan.profile.name);
  home.profile.initial = avatarLetter(plan.profile.name);
  home.profile.photo = plan.profile.photo;
  home.profile.points = countText(pointsTotal(plan), "point");
  home.profile.missionTerm = everyday("mission");
  home.profile.mission = trimmed(plan.profile.mission);
}

}  // namespace

HomeBalance homeBalance(const std::vector<NamedScore>& cards) {
  // The spread leaves provisional scores out; the two named scorecards may be
  // provisional (the first of equals in scorecard order).
  HomeBalance balance;
  balance.title = "Balance across my four scorecards";
  std::vector<std::optional<double>> completed;
  const NamedScore* high = nullptr;
  const NamedScore* low = nullptr;
  for (const NamedScore& card : cards) {
    // A provisional score is kept in items and may be named high or low, but it goes into the
    // spread as no value.
    completed.push_back(card.view.provisional ? std::nullopt : card.view.score);
    balance.items.push_back({card.id, card.name, card.hue, card.view.score});
    if (!card.view.score) continue;
    const double rounded = roundHalfUp(*card.view.score);
    // Comparisons use rounded scores with strict < and >, so the first card among equals wins.
    // With 90, 90, 60, 60 the line names the first 90 and the first 60.
    if (!high || rounded > roundHalfUp(*high->view.score)) high = &card;
    if (!low || rounded < roundHalfUp(*low->view.score)) low = &card;
  }
  const std::optional<int> spread = spreadOf(completed);
  balance.apart = spread && *spread >= kBalanceSpread;
  if (spread && high && low) {
    // The named points come from the high and low cards, which may include a provisional one. With
    // 80, 80, a provisional 20 and 78, the spread is under the threshold, yet the line says
    // "within 60 points".
    const std::string points = countText(pointsApart(*high->view.score, *low->view.score), "point");
    balance.line = balance.apart ? high->name + " and " + low->name + " are " + points + " apart."
                                 : "In balance: your scorecards are within " + points + " of each other.";
  }
  return balance;
}

std::vector<std::size_t> focusOrder(const std::vector<const Goal*>& goals, const std::vector<ScoreView>& views) {
  std::vector<std::size_t> order;
  std::vector<std::optional<double>> lastWeek;
  for (std::size_t g = 0; g < goals.size(); ++g) {
    order.push_back(g);
    lastWeek.push_back(views[g].provisional ? std::nullopt : views[g].score);
  }
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    // Goals scored last week come before unscored ones; a provisional score counts as unscored.
    if (lastWeek[a].has_value() != lastWeek[b].has_value()) return lastWeek[a].has_value();
    if (lastWeek[a] && *lastWeek[a] != *lastWeek[b]) return *lastWeek[a] < *lastWeek[b];
    if (goals[a]->rank != goals[b]->rank) return goals[a]->rank < goals[b]->rank;
    // Final tie-break on the scorecard's enum value, after a lower score first and then a lower
    // rank.
    return static_cast<int>(goals[a]->scorecardId) < static_cast<int>(goals[b]->scorecardId);
  });
  return order;
}

int dayStreak(const ScoreIndex& index, const DateKey& ref) {
  // Read from the index's sorted days of the whole plan. The days are
  // distinct, so the run back from the latest is as long as the days it spans:
  // its start is found by halving, and years of daily check-ins cost a few
  // dates read rather than one made for every day of the run.
  const std::vector<DateKey>& days = index.checkInDays;
  const auto after = std::upper_bound(days.begin(), days.end(), ref);
  // No check-in on or before ref gives 0.
  if (after == days.begin()) return 0;
  const std::size_t last = static_cast<std::size_t>(after - days.begin()) - 1;  // the latest day up to today
  // If the latest day is older than yesterday, the run is broken and the streak is 0.
  if (daysBetween(days[last], ref) > 1) return 0;
  const auto unbroken = [&](std::size_t from) {
    // The days are sorted and distinct, so the days from `from` to last are consecutive exactly
    // when their date span equals their index span. This holds for every start after the run
    // begins and fails before it, which lets the halving search below find the earliest start.
    return daysBetween(days[from], days[last]) == static_cast<int>(last - from);
  };
  std::size_t low = 0;  // the earliest day that may start the run
  std::size_t high = last;
  while (low < high) {
    const std::size_t mid = low + (high - low) / 2;
    if (unbroken(mid)) high = mid;
    else low = mid + 1;
  }
  // With days 10, 11, 12, 14 and 15 and ref the 13th, last is the 12th, low lands on the 10th and
  // the result is 3.
  return static_cast<int>(last - low) + 1;
}

std::optional<std::string> homeDueLabel(const MeDo& meDo, bool dueToday, const DateKey& ref) {
  if (!meDo.due) return std::nullopt;
  if (dueToday) return std::string("Due today");
  std::string day = relativeDay(*meDo.due, ref);
  // Lowercases the first letter of these three words so the label reads "Due tomorrow"; a date
  // such as "Jan 5" keeps its case. The arithmetic works only on an ASCII capital.
  if (day == "Today" || day == "Tomorrow" || day == "Yesterday") day[0] = static_cast<char>(day[0] - 'A' + 'a');
  return "Due " + day;
}

HomeView buildHome(const Plan& plan, const ScoreIndex& index, const DateKey& ref, const HomeArgs& args) {
  const std::vector<const Goal*> goals = activeGoalsInOrder(plan);
  std::vector<ScorecardScore> cards;
  for (ScorecardId id : kScorecardIds) {
    ScorecardScore card{id, scorecardOf(plan, id), scorecardView(index, id, ref)};
    // A tile counts as empty when no active goal is shownIn that scorecard.
    card.empty = std::none_of(goals.begin(), goals.end(), [id](const Goal* goal) { return shownIn(*goal, id); });
    cards.push_back(std::move(card));
  }

  HomeView home;
  home.today = ref;
  home.date = std::string(weekdayName(ref)) + ", " + shortDate(ref);
  home.greeting = greeting(plan.profile.name, !goals.empty());
  home.hasActiveGoal = !goals.empty();

  // The plan's score is the scorecards' mean: taken from the four views just
  // made rather than scoring every scorecard again (a third of Home's time).
  std::vector<ScoreView> cardViews;
  for (const ScorecardScore& card : cards) cardViews.push_back(card.view);
  const ScoreView planScore = planViewOf(cardViews);
  home.plan.title = everyday("summary");
  // A provisional plan score is labelled as this week so far; otherwise the label names the week
  // before ref's week.
  home.plan.subtitle = planScore.provisional ? std::string("This week so far") : weekLabel(addDays(weekOf(ref), -7));
  home.plan.reading = readingOf(planScore);
  std::vector<NamedScore> named;
  for (const ScorecardScore& card : cards) named.push_back({card.id, card.card.name, card.card.hue, card.view});
  home.balance = homeBalance(named);
  fillTiles(home, cards);
  fillToDo(home, plan, index, ref, args.ticked);

  std::vector<ScoreView> views;
  views.reserve(goals.size());
  // Views are built in goals' order, because fillInAction and fillFocus index them by goal
  // position.
  for (const Goal* goal : goals) views.push_back(goalView(index, *goal, ref));
  fillInAction(home, plan, index, ref, goals, views);
  fillFocus(home, plan, goals, views);
  fillProfile(home, plan);
  return home;
}

}  // namespace lumaro
