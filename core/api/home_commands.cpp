// Home in one answer: the heading, the plan's gauge and balance, the four
// scorecard tiles, the Me Dos that matter today, what is due and the habits,
// the goals that most need attention and the profile. Home redraws from it
// after every change, so it holds only what Home shows (no whole series of
// every goal) and is built from the open plan's score index.
#include <algorithm>
#include <cctype>

#include "api/command_args.h"
#include "api/command_groups.h"
#include "api/view_json.h"
#include "content/scorecards.h"
#include "content/vocabulary.h"
#include "plan/json_object.h"
#include "plan/json_writer.h"
#include "plan/names.h"
#include "scoring/scoring.h"
#include "wording/dates.h"
#include "wording/due.h"
#include "wording/numbers.h"
#include "wording/score_words.h"

namespace lumaro {
namespace {

std::string_view everyday(std::string_view key) {
  const VocabularyTerm* term = vocabularyTerm(key);
  return term ? term->everyday : key;
}

// A score with its face and words, as every card on Home draws it.
void writeReading(JsonWriter& out, const ScoreView& view) {
  out.startObject();
  out.key("view");
  writeScoreView(out, view);
  member(out, "face", faceName(faceFor(view.score)));
  member(out, "word", faceWord(view));
  member(out, "scoreText", scoreText(view.score));
  member(out, "sentence", viewSentence(view));
  out.key("provisional");
  out.boolean(view.provisional);
  out.endObject();
}

std::string trimmed(std::string_view text) {
  const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return std::string(text);
}

// The first character of the name (of "Me" without one), in capitals where
// that is a plain letter; a character of several bytes is kept whole.
std::string initialOf(const std::string& name) {
  const std::string source = name.empty() ? std::string("Me") : name;
  const unsigned char lead = static_cast<unsigned char>(source[0]);
  std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  length = std::min(length, source.size());
  std::string letter = source.substr(0, length);
  if (length == 1) letter[0] = static_cast<char>(std::toupper(lead));
  return letter;
}

int scorecardOrder(ScorecardId id) { return static_cast<int>(id); }

// Active goals in scorecard order, then rank, then age.
std::vector<const Goal*> activeGoals(const Plan& plan) {
  std::vector<const Goal*> goals;
  for (const Goal& goal : plan.goals)
    if (goal.state == GoalState::active) goals.push_back(&goal);
  std::stable_sort(goals.begin(), goals.end(), [](const Goal* a, const Goal* b) {
    if (a->scorecardId != b->scorecardId) return scorecardOrder(a->scorecardId) < scorecardOrder(b->scorecardId);
    if (a->rank != b->rank) return a->rank < b->rank;
    return a->createdAt < b->createdAt;
  });
  return goals;
}

std::string greeting(const Plan& plan, bool hasActiveGoal) {
  const std::string name = trimmed(plan.profile.name);
  if (!name.empty()) return "Hello, " + name;
  return hasActiveGoal ? "Hello" : "Welcome to Lumaro";
}

// Days in a row with a check-in of any measure, ending today (or yesterday
// while today has none). Read from the index's sorted days of the whole
// plan, so a long history costs the streak's length, not the number of
// check-ins or measures.
int dayStreak(const ScoreIndex& index, const DateKey& ref) {
  const std::vector<DateKey>& days = index.checkInDays;
  auto at = std::upper_bound(days.begin(), days.end(), ref);
  if (at == days.begin()) return 0;
  --at;  // the latest day up to today
  DateKey day = *at == ref ? ref : addDays(ref, -1);
  int streak = 0;
  while (*at == day) {
    ++streak;
    if (at == days.begin()) break;
    --at;
    day = addDays(day, -1);
  }
  return streak;
}

// ------------------------------------------------------------ sections

struct ScorecardScore {
  ScorecardId id;
  Scorecard card;
  ScoreView view;
  bool empty = true;
};

void writeHowAmIDoing(JsonWriter& out, const ScoreView& plan, const std::vector<ScorecardScore>& cards,
                      const DateKey& ref) {
  out.key("plan");
  out.startObject();
  member(out, "title", everyday("summary"));
  member(out, "subtitle", plan.provisional ? std::string("This week so far")
                                            : weekLabel(addDays(weekOf(ref), -7)));
  out.key("reading");
  writeReading(out, plan);
  out.endObject();

  // The spread leaves provisional scores out; the two named scorecards may be
  // provisional (the first of equals in scorecard order).
  std::vector<std::optional<double>> completed;
  const ScorecardScore* high = nullptr;
  const ScorecardScore* low = nullptr;
  for (const ScorecardScore& card : cards) {
    completed.push_back(card.view.provisional ? std::nullopt : card.view.score);
    if (!card.view.score) continue;
    const double rounded = roundHalfUp(*card.view.score);
    if (!high || rounded > roundHalfUp(*high->view.score)) high = &card;
    if (!low || rounded < roundHalfUp(*low->view.score)) low = &card;
  }
  const std::optional<int> spread = spreadOf(completed);
  out.key("balance");
  out.startObject();
  member(out, "title", "Balance across my four scorecards");
  out.key("items");
  out.startArray();
  for (const ScorecardScore& card : cards) {
    out.startObject();
    member(out, "id", nameOf(card.id));
    member(out, "name", card.card.name);
    member(out, "hue", card.card.hue);
    out.key("score");
    if (card.view.score) out.number(*card.view.score);
    else out.null();
    out.endObject();
  }
  out.endArray();
  out.key("apart");
  out.boolean(spread && *spread >= kBalanceSpread);
  out.key("line");
  if (spread && high && low) {
    const int gap = pointsApart(*high->view.score, *low->view.score);
    const std::string points = countText(gap, "point");
    out.string(*spread >= kBalanceSpread
                   ? high->card.name + " and " + low->card.name + " are " + points + " apart."
                   : "In balance: your scorecards are within " + points + " of each other.");
  } else {
    out.null();
  }
  out.endObject();
}

void writeScorecardTiles(JsonWriter& out, const std::vector<ScorecardScore>& cards) {
  std::vector<std::optional<double>> all;
  for (const ScorecardScore& card : cards)
    for (const std::optional<double>& score : card.view.series) all.push_back(score);
  double floor = 0;
  bool any = false;
  for (const std::optional<double>& score : all) {
    if (!score) continue;
    floor = any ? std::min(floor, *score) : *score;
    any = true;
  }
  // The lowest value, down to a multiple of 20, kept between 0 and 60, so the
  // four sparklines side by side compare.
  const double sparkFloor = any ? std::clamp(std::floor(floor / 20) * 20, 0.0, 60.0) : 0.0;
  out.key("sparkFloor");
  out.number(sparkFloor);
  out.key("scorecards");
  out.startArray();
  for (const ScorecardScore& card : cards) {
    out.startObject();
    member(out, "id", nameOf(card.id));
    member(out, "name", card.card.name);
    member(out, "businessName", card.card.businessName);
    member(out, "question", card.card.question);
    member(out, "hue", card.card.hue);
    out.key("empty");
    out.boolean(card.empty);
    member(out, "setUp", "Set up " + card.card.name);
    member(out, "sparkLabel", card.card.name + ", last 12 weeks");
    out.key("reading");
    writeReading(out, card.view);
    out.endObject();
  }
  out.endArray();
}

std::optional<std::string> dueLabel(const RankedMeDo& entry, const DateKey& ref) {
  if (!entry.meDo->due) return std::nullopt;
  if (entry.reason == DueReason::dueToday) return std::string("Due today");
  std::string day = relativeDay(*entry.meDo->due, ref);
  if (day == "Today" || day == "Tomorrow" || day == "Yesterday") day[0] = static_cast<char>(std::tolower(day[0]));
  return "Due " + day;
}

void writeToDo(JsonWriter& out, const Plan& plan, const ScoreIndex& index, const DateKey& ref,
               const std::vector<std::string>& ticked) {
  // Me Dos ticked on this visit rank as if still open, so a tick never makes
  // a row jump away.
  std::vector<MeDo> meDos = plan.meDos;
  for (MeDo& meDo : meDos)
    if (std::find(ticked.begin(), ticked.end(), meDo.id) != ticked.end()) meDo.done = false;
  const std::vector<RankedMeDo> ranked = rankMeDos(meDos, behindGoalIds(index, ref), ref);
  const bool any = !plan.meDos.empty();

  out.key("toDo");
  out.startObject();
  out.key("any");
  out.boolean(any);
  member(out, "empty", any ? "Everything here is done."
                           : "A Me Do is a to-do with a reason, tied to the life you are planning.");
  member(out, "add", any ? "Add a Me Do" : "Add your first Me Do");
  out.key("items");
  out.startArray();
  for (std::size_t i = 0; i < ranked.size() && i < 5; ++i) {
    const RankedMeDo& entry = ranked[i];
    const MeDo* own = nullptr;
    for (const MeDo& meDo : plan.meDos)
      if (meDo.id == entry.meDo->id) own = &meDo;
    out.startObject();
    member(out, "meDoId", entry.meDo->id);
    member(out, "item", entry.meDo->item);
    out.key("done");
    out.boolean(own && own->done);
    optionalMember(out, "motivation", entry.meDo->motivation && !trimmed(*entry.meDo->motivation).empty()
                                          ? entry.meDo->motivation
                                          : std::nullopt);
    optionalMember(out, "due", dueLabel(entry, ref));
    optionalMember(out, "chip", entry.reason && *entry.reason != DueReason::dueToday
                                    ? std::optional<std::string>(dueReasonLabel(*entry.reason))
                                    : std::nullopt);
    out.endObject();
  }
  out.endArray();
  out.endObject();
}

// Weeks in a row of Good or better, back from last week (at most 26). The
// view's series already holds the last 12 weeks, so older weeks are scored
// only for a run that fills them all.
int goodWeeks(const ScoreIndex& index, const Goal& goal, const ScoreView& view, const DateKey& ref) {
  constexpr int kMost = 26;
  int weeks = 0;
  for (auto score = view.series.rbegin(); score != view.series.rend(); ++score) {
    if (!*score || roundHalfUp(**score) < kGoodScore) return weeks;
    ++weeks;
  }
  const int seen = static_cast<int>(view.series.size());
  return weeks + goodWeekStreak(index, goal, addDays(ref, -7 * seen), kMost - seen);
}

void writeInAction(JsonWriter& out, const Plan& plan, const ScoreIndex& index, const DateKey& ref,
                   const std::vector<const Goal*>& goals, const std::vector<ScoreView>& views) {
  out.key("inAction");
  out.startObject();
  member(out, "empty", "Check-ins, habits and streaks show up here once you have a goal.");

  const int days = dayStreak(index, ref);
  member(out, "streak", days > 0 ? "You have checked in " + countText(days, "day") + " in a row."
                                 : std::string("Check in today to start a streak."));
  const Goal* best = nullptr;
  int bestWeeks = 0;
  for (std::size_t g = 0; g < goals.size(); ++g) {
    const Goal* goal = goals[g];
    const int weeks = goodWeeks(index, *goal, views[g], ref);
    if (weeks > bestWeeks) {
      best = goal;
      bestWeeks = weeks;
    }
  }
  out.key("goalStreak");
  if (best) {
    out.startObject();
    member(out, "name", best->name);
    member(out, "text", " has been Good or better for " + countText(bestWeeks, "week") + " in a row.");
    out.endObject();
  } else {
    out.null();
  }

  out.key("due");
  out.startArray();
  for (const Goal* goal : goals)
    for (const Measure* measure : measuresOf(index, goal->id))
      if (checkInDue(index, *measure, *goal, ref)) {
        out.startObject();
        member(out, "measureId", measure->id);
        member(out, "label", measure->label);
        member(out, "goalName", goal->name);
        out.endObject();
      }
  out.endArray();

  struct Habit {
    const MeAction* action;
    const Goal* goal;
    std::size_t goalOrder;
    bool weekly;
  };
  std::vector<Habit> habits;
  for (std::size_t g = 0; g < goals.size(); ++g)
    for (const MeAction& action : plan.actions)
      if (action.goalId == goals[g]->id && action.kind == ActionKind::habit)
        habits.push_back({&action, goals[g], g, action.repeat == Repeat::weekly});
  std::stable_sort(habits.begin(), habits.end(), [](const Habit& a, const Habit& b) {
    if (a.weekly != b.weekly) return !a.weekly;
    if (a.goalOrder != b.goalOrder) return a.goalOrder < b.goalOrder;
    return a.action->order < b.action->order;
  });
  const WeekKey week = weekOf(ref);
  out.key("habits");
  out.startArray();
  for (const Habit& habit : habits) {
    std::string rhythm = habit.weekly ? "Every week" : "Every day";
    if (habit.weekly) {
      std::optional<DateKey> latest;
      for (const DateKey& day : habit.action->doneDates)
        if (day >= week && day < ref && (!latest || day > *latest)) latest = day;
      if (latest) rhythm += ", done " + std::string(weekdayName(*latest));
    }
    out.startObject();
    member(out, "actionId", habit.action->id);
    member(out, "text", habit.action->text);
    out.key("done");
    out.boolean(actionDoneNow(*habit.action, ref));
    member(out, "rhythm", rhythm);
    member(out, "goalName", habit.goal->name);
    out.endObject();
  }
  out.endArray();
  out.endObject();
}

void writeFocus(JsonWriter& out, const Plan& plan, const std::vector<const Goal*>& goals,
                const std::vector<ScoreView>& views) {
  struct Focus {
    const Goal* goal;
    ScoreView view;
    std::optional<double> lastWeek;
  };
  std::vector<Focus> focus;
  for (std::size_t g = 0; g < goals.size(); ++g) {
    const std::optional<double> lastWeek = views[g].provisional ? std::nullopt : views[g].score;
    focus.push_back({goals[g], views[g], lastWeek});
  }
  std::stable_sort(focus.begin(), focus.end(), [](const Focus& a, const Focus& b) {
    if (a.lastWeek.has_value() != b.lastWeek.has_value()) return a.lastWeek.has_value();
    if (a.lastWeek && *a.lastWeek != *b.lastWeek) return *a.lastWeek < *b.lastWeek;
    if (a.goal->rank != b.goal->rank) return a.goal->rank < b.goal->rank;
    return scorecardOrder(a.goal->scorecardId) < scorecardOrder(b.goal->scorecardId);
  });

  out.key("focus");
  out.startObject();
  member(out, "empty", "The goals that most need you this week show up here, each with your why.");
  member(out, "whyTerm", everyday("why"));
  out.key("goals");
  out.startArray();
  for (std::size_t i = 0; i < focus.size() && i < 3; ++i) {
    out.startObject();
    member(out, "goalId", focus[i].goal->id);
    member(out, "name", focus[i].goal->name);
    member(out, "why", trimmed(focus[i].goal->why));
    out.key("reading");
    writeReading(out, focus[i].view);
    out.endObject();
  }
  out.endArray();
  int waiting = 0;
  for (const Proposal& proposal : plan.proposals)
    if (proposal.state == ProposalState::waiting) ++waiting;
  out.key("proposals");
  if (waiting > 0) out.string(countText(waiting, "proposal"));
  else out.null();
  out.endObject();
}

void writeProfile(JsonWriter& out, const Plan& plan) {
  const std::string name = trimmed(plan.profile.name);
  const std::string mission = trimmed(plan.profile.mission);
  out.key("profile");
  out.startObject();
  member(out, "name", name.empty() ? std::string("My plan") : name);
  member(out, "initial", initialOf(name));
  optionalMember(out, "photo", plan.profile.photo);
  member(out, "points", countText(pointsTotal(plan), "point"));
  member(out, "missionTerm", everyday("mission"));
  member(out, "mission", mission);
  out.endObject();
}

Read<std::vector<std::string>> idListArg(const rapidjson::Value& args, const char* name) {
  std::vector<std::string> ids;
  const rapidjson::Value* found = field(args, name);
  if (!found) return Read<std::vector<std::string>>(std::move(ids));
  const auto problem = std::string("The argument ") + name + " must be a list of ids.";
  if (!found->IsArray()) return Read<std::vector<std::string>>::fail(problem);
  for (const rapidjson::Value& id : found->GetArray()) {
    if (!id.IsString()) return Read<std::vector<std::string>>::fail(problem);
    ids.emplace_back(textOf(id));
  }
  return Read<std::vector<std::string>>(std::move(ids));
}

CommandResult homeCommand(CoreState& state, const rapidjson::Value& args, Time nowMs) {
  if (!state.open) return CommandResult::error("No plan is open.");
  Read<DateKey> today = todayArg(args, state, nowMs);
  if (!today.value) return CommandResult::error(today.problem);
  Read<std::vector<std::string>> ticked = idListArg(args, "ticked");
  if (!ticked.value) return CommandResult::error(ticked.problem);
  const DateKey& ref = *today.value;
  const Plan& plan = state.open->plan;
  const ScoreIndex& index = state.open->index;
  const std::vector<const Goal*> goals = activeGoals(plan);

  std::vector<ScorecardScore> cards;
  for (ScorecardId id : kScorecardIds) {
    ScorecardScore card{id, scorecardOf(plan, id), scorecardView(index, id, ref)};
    for (const Goal* goal : goals)
      if (goal->scorecardId == id || std::find(goal->alsoIn.begin(), goal->alsoIn.end(), id) != goal->alsoIn.end())
        card.empty = false;
    cards.push_back(std::move(card));
  }

  JsonWriter out;
  out.startObject();
  member(out, "today", ref);
  member(out, "date", std::string(weekdayName(ref)) + ", " + shortDate(ref));
  member(out, "greeting", greeting(plan, !goals.empty()));
  out.key("hasActiveGoal");
  out.boolean(!goals.empty());
  writeHowAmIDoing(out, planView(index, ref), cards, ref);
  writeScorecardTiles(out, cards);
  writeToDo(out, plan, index, ref, *ticked.value);
  std::vector<ScoreView> views;
  views.reserve(goals.size());
  for (const Goal* goal : goals) views.push_back(goalView(index, *goal, ref));
  writeInAction(out, plan, index, ref, goals, views);
  writeFocus(out, plan, goals, views);
  writeProfile(out, plan);
  out.endObject();
  return CommandResult::value(out.take());
}

// The plans page on a phone: each scorecard with its first three ranked
// active goals.
CommandResult plansCommand(CoreState& state, const rapidjson::Value& args, Time nowMs) {
  if (!state.open) return CommandResult::error("No plan is open.");
  Read<DateKey> today = todayArg(args, state, nowMs);
  if (!today.value) return CommandResult::error(today.problem);
  const DateKey& ref = *today.value;
  const Plan& plan = state.open->plan;
  const ScoreIndex& index = state.open->index;
  const std::vector<const Goal*> active = activeGoals(plan);
  const auto shownIn = [](const Goal& goal, ScorecardId id) {
    return goal.scorecardId == id || std::find(goal.alsoIn.begin(), goal.alsoIn.end(), id) != goal.alsoIn.end();
  };

  JsonWriter out;
  out.startObject();
  out.key("businessTerms");
  out.boolean(plan.settings.businessTerms);
  out.key("scorecards");
  out.startArray();
  for (ScorecardId id : kScorecardIds) {
    const Scorecard card = scorecardOf(plan, id);
    std::vector<const Goal*> ranked;
    for (const Goal* goal : active)
      if (goal->scorecardId == id) ranked.push_back(goal);
    bool anyGoal = false;
    bool anyActive = false;
    for (const Goal& goal : plan.goals)
      if (shownIn(goal, id)) {
        anyGoal = true;
        anyActive = anyActive || goal.state == GoalState::active;
      }
    out.startObject();
    member(out, "id", nameOf(id));
    member(out, "name", card.name);
    member(out, "businessName", card.businessName);
    member(out, "hue", card.hue);
    out.key("empty");
    out.boolean(!anyActive);
    out.key("reading");
    writeReading(out, scorecardView(index, id, ref));
    out.key("goals");
    out.startArray();
    for (std::size_t i = 0; i < ranked.size() && i < 3; ++i) {
      out.startObject();
      member(out, "goalId", ranked[i]->id);
      member(out, "name", ranked[i]->name);
      out.key("reading");
      writeReading(out, goalView(index, *ranked[i], ref));
      out.endObject();
    }
    out.endArray();
    member(out, "none", anyGoal ? "No active goals here yet. Add one and the gauge comes to life."
                                : "Nothing here yet. Set it up with a first goal.");
    member(out, "count", std::to_string(ranked.size()) + " of 6 goals active");
    out.endObject();
  }
  out.endArray();
  out.endObject();
  return CommandResult::value(out.take());
}

}  // namespace

std::span<const Command> homeCommands() {
  static constexpr Command kCommands[] = {
      {"home", homeCommand},
      {"plans", plansCommand},
  };
  return kCommands;
}

}  // namespace lumaro
