/*
 * Picks a library goal whose measures a drafted goal can borrow, then builds that draft's
 * measures, rhythm and first step from a sentence reading. chooseLibraryGoal keeps fits in the
 * reading's scorecard and ranks the good ones by score; if none suits, it falls back to a goal
 * preferred by one of the matched topics. draftMeasures then runs a Builder: withGuess or
 * withoutGuess fills a DraftMeasures, and finish drops incomplete targets, moves a doing measure
 * to the front and derives any missing rhythm or first action. The Builder keeps a reference to
 * the reading, so the reading must outlive the call.
 */
#include "drafting/draft_measures.h"

#include <algorithm>
#include <cmath>

#include "drafting/goal_words.h"
#include "drafting/measure_labels.h"
#include "drafting/sentence_numbers.h"
#include "drafting/sentence_reader.h"
#include "drafting/word_scan.h"
#include "scoring/measure_score.h"

namespace lumaro {
namespace {

using namespace drafting;
using enum MeasureKind;

// The library goal a topic points to when no goal's words fit better.
std::string_view preferredGoal(std::string_view tag) {
  // Maps a topic tag to a library goal id. Tags not in the list get an empty view, which
  // chooseLibraryGoal skips as "no preference".
  static constexpr std::pair<std::string_view, std::string_view> kPreferred[] = {
      {"movement", "h-move-4-days"},         {"strength", "h-strength-twice"},   {"sleep", "h-bed-on-time"},
      {"stress", "h-quiet-minutes"},         {"water", "h-drink-water"},         {"outdoors", "h-time-outdoors"},
      {"screens", "h-evening-screens"},      {"partner", "p-weekly-date"},       {"friends", "p-reach-out-to-friends"},
      {"listening", "p-listen-well"},        {"gratitude", "p-say-thanks-at-home"}, {"saving", "m-save-every-week"},
      {"debt", "m-pay-down-a-debt"},         {"income", "m-side-project-income"}, {"giving", "m-give-weekly"},
      {"learning", "b-finish-a-course"},     {"reading", "b-read-every-day"},    {"skills", "b-practice-a-skill"},
      {"focus", "b-focus-hour"},             {"creativity", "b-make-something"},
  };
  for (auto [t, id] : kPreferred)
    if (t == tag) return id;
  return {};
}

// The kinds whose target is a count or amount; doneOrNot and moveNumber are excluded.
bool countable(MeasureKind kind) {
  return kind == howOften || kind == howMuch || kind == stayUnder || kind == howItFeels;
}

// A fit with no matched words never counts, whatever its score. A good fit needs a score of at
// least 2 and a strong fit at least 3.
bool isGood(const LibraryFit& fit) { return fit.words > 0 && fit.score >= 2; }
bool isStrong(const LibraryFit& fit) { return fit.words > 0 && fit.score >= 3; }
// Close wording means at least three matched words, or a cover of 0.6 or more.
bool hasCloseWording(const LibraryFit& fit) { return fit.words >= 3 || fit.cover >= 0.6; }

Measure measureOf(MeasureKind kind, MeasureRole role, std::string label, std::string unit, Period period,
                  double target) {
  Measure m;
  m.kind = kind;
  m.role = role;
  m.label = std::move(label);
  m.unit = std::move(unit);
  m.period = period;
  m.target = target;
  return m;
}

// A feeling measure is a weekly rating in the getting role with a target of 80.
Measure feelingMeasure(std::string label) {
  return measureOf(howItFeels, MeasureRole::getting, std::move(label), "rating", Period::week, 80);
}

// The library goal's measures after its first, without readings that do not
// start from 0 (a start is the person's own, not the library's).
std::vector<Measure> otherMeasures(const LibraryGoal& goal) {
  // Starts at index 1 because callers supply their own first measure. A moveNumber is kept only
  // when its start is set and is 0; one with no start is dropped too.
  std::vector<Measure> others;
  for (std::size_t i = 1; i < goal.measures.size(); ++i)
    if (goal.measures[i].kind != moveNumber || (goal.measures[i].start && *goal.measures[i].start == 0))
      others.push_back(goal.measures[i]);
  return others;
}

const Measure* firstOf(const LibraryGoal& goal, MeasureKind kind) {
  for (const Measure& m : goal.measures)
    if (m.kind == kind) return &m;
  return nullptr;
}

const Measure* countableDoMeasure(const LibraryGoal& goal) {
  for (const Measure& m : goal.measures)
    if (countable(m.kind) && m.role == MeasureRole::doing) return &m;
  return nullptr;
}

// "Steps per day" read for a weekly period: "Steps this week".
std::string relabelled(std::string label, Period period) {
  // The phrases are tried in this order, and only the first one found is replaced.
  for (std::string_view from : {"this week", "per day", "per week"}) {
    std::size_t at = label.find(from);
    if (at == std::string::npos) continue;
    label.replace(at, from.size(), periodWords(period));
    break;
  }
  return label;
}

bool mentionsPeriod(std::string_view label) {
  return label.find("this week") != npos || label.find("per day") != npos || label.find("per week") != npos;
}

// One Builder per draftMeasures call. It holds the reading by reference and accumulates the result
// in out.
struct Builder {
  const SentenceReading& reading;
  DraftMeasures out;

  // Replaces every measure built so far. It also overwrites libraryId, firstAction and rhythm with
  // the goal's own values.
  void take(const LibraryGoal& goal, std::vector<Measure> measures) {
    out.measures = std::move(measures);
    out.libraryId = goal.id;
    out.firstAction = goal.firstAction;
    out.rhythm = goal.rhythm;
  }

  std::string labelFor(const Measure& m, std::string_view thing = {}) const {
    return madeLabel(m, reading.name, reading.normalised, thing);
  }

  std::string feelingLabelFor() const {
    if (auto phrase = pleasedWithPhrase(reading.normalised)) return "How I feel about " + *phrase;
    return feelingLabel(reading.normalised);
  }

  // A weekly dollars amount that adds up to the savings target over the goal.
  double savingsTarget(const Measure& guess) const {
    // With no length named, 12 weeks are assumed: a 600-dollar guess gives 600 / 12 = 50 a week
    // before niceNumber rounds it. The result never drops below 5.
    const double weeks = reading.weeks ? *reading.weeks : 12;
    return std::max(5.0, niceNumber(guess.target / weeks));
  }

  static bool isWeeklyDollars(const Measure& m) {
    return m.kind == howMuch && m.unit == "dollars" && m.period == Period::week;
  }

  // Stems the sentence holds, and those of its matching topics' tags.
  std::vector<std::string> stemsWithTags() const {
    // The reading's own stems come first. Tag stems are appended only when they are not already in
    // the list.
    std::vector<std::string> stems = reading.stems;
    for (const TopicMatch& topic : reading.topics)
      for (std::string& s : wordStems(topic.rule->tag))
        if (std::find(stems.begin(), stems.end(), s) == stems.end()) stems.push_back(std::move(s));
    return stems;
  }

  // Only a strong fit borrows the goal's layout, and only if the goal has a moveNumber and a
  // countable doing measure, and the units match or the guess has none. The goal's measures then
  // stay in order: its first moveNumber takes the guess's start and target, and any other
  // moveNumber is dropped. Otherwise the draft becomes a doing measure followed by the guess. A
  // savings guess forces weekly dollars spread over the goal's weeks.
  void moveGuess(Measure g, const LibraryFit& fit) {
    const LibraryGoal& goal = *fit.goal;
    const bool savings = isSavingsGuess(g);
    const Measure* z = firstOf(goal, moveNumber);
    const Measure* u = countableDoMeasure(goal);
    auto withSavings = [&](Measure m) {
      if (savings && isWeeklyDollars(m)) m.target = savingsTarget(g);
      return m;
    };
    if (z && isStrong(fit) && u && (z->unit == g.unit || g.unit.empty())) {
      std::vector<Measure> measures;
      for (const Measure& m : goal.measures) {
        if (&m == z) {
          Measure moved = m;
          moved.start = g.start;
          moved.target = g.target;
          measures.push_back(moved);
        } else if (m.kind != moveNumber) {
          measures.push_back(withSavings(m));
        }
      }
      take(goal, std::move(measures));
      return;
    }
    Measure first = u ? withSavings(*u) : genericMeasure();
    if (savings && !isWeeklyDollars(first))
      first = measureOf(howMuch, MeasureRole::doing, "Dollars set aside this week", "dollars", Period::week,
                        savingsTarget(g));
    g.label = labelFor(g);
    out.measures = {first, g};
    // This path takes no libraryId or rhythm, so finish derives the rhythm. The goal's first
    // action is borrowed only when the goal supplied the doing measure.
    if (u) out.firstAction = goal.firstAction;
  }

  void feelingGuess(Measure g, const LibraryFit& fit) {
    const LibraryGoal& goal = *fit.goal;
    const Measure& f = goal.measures[0];
    g.label = feelingLabelFor();
    // Measures are borrowed only for a strong fit whose first measure is a countable doing
    // measure. Any other fit gives the generic measure followed by the feeling guess.
    if (!(isStrong(fit) && countable(f.kind) && f.role == MeasureRole::doing)) {
      out.measures = {genericMeasure(), g};
      return;
    }
    std::vector<Measure> measures = {f};
    bool rated = false;
    for (Measure m : otherMeasures(goal)) {
      // The first library rating takes the guess's target. If the goal has no rating, the guess
      // itself is appended.
      if (m.kind == howItFeels && !rated) {
        m.target = g.target;
        rated = true;
      }
      measures.push_back(m);
    }
    if (!rated) measures.push_back(g);
    take(goal, std::move(measures));
  }

  // Differing units can still fit in three cases: a howOften guess whose unit is a count or whose
  // wording is close, a stayUnder guess counted in "times", and a moveNumber guess with no unit.
  // Every other kind needs identical units.
  bool unitsFit(const Measure& g, const Measure& f, const LibraryFit& fit) const {
    if (g.unit == f.unit) return true;
    switch (g.kind) {
      case howOften: return unitKindOf(g.unit) == UnitKind::count || hasCloseWording(fit);
      case stayUnder: return g.unit == "times";
      case moveNumber: return g.unit.empty();
      default: return false;
    }
  }

  void withGuess(Measure g, const std::string& thing, const std::optional<LibraryFit>& library) {
    if (!library || library->goal->measures.empty()) {
      g.label = labelFor(g, thing);
      out.measures = {g};
      return;
    }
    const LibraryFit& fit = *library;
    const LibraryGoal& goal = *fit.goal;
    const Measure& f = goal.measures[0];
    // A guess in hours against a library measure in minutes is converted first, so unitsFit sees
    // equal units. For example, 2 hours becomes 120 minutes.
    if (g.kind == howMuch && g.unit == "hours" && f.kind == howMuch && f.unit == "minutes") {
      g.unit = "minutes";
      g.target *= 60;
    }
    // moveNumber and howItFeels guesses leave before the soft check, so softness only affects the
    // other kinds.
    if (g.kind == moveNumber) return moveGuess(g, fit);
    if (g.kind == howItFeels) return feelingGuess(g, fit);
    const bool soft = reading.guess && reading.guess->soft;
    // A soft guess keeps the library's first measure and its target. The exception is a guess of 7
    // against a weekly howOften measure, which becomes 7 a week with a daily rhythm.
    if (soft && countable(f.kind)) {
      std::vector<Measure> measures = {f};
      if (g.target == 7 && f.kind == howOften && f.period == Period::week) {
        measures[0].target = 7;
        std::vector<Measure> others = otherMeasures(goal);
        measures.insert(measures.end(), others.begin(), others.end());
        take(goal, std::move(measures));
        out.rhythm = Rhythm::daily;
        return;
      }
      std::vector<Measure> others = otherMeasures(goal);
      measures.insert(measures.end(), others.begin(), others.end());
      take(goal, std::move(measures));
      return;
    }
    // Words fit in three cases: no words matched at all, the wording is close, or the first
    // measure's label and unit fit the sentence stems plus the tag stems.
    const bool wordsFit = fit.words == 0 || hasCloseWording(fit) || labelFits(f.label, f.unit, stemsWithTags());
    if (f.kind == g.kind && unitsFit(g, f, fit) && wordsFit) {
      Measure adjusted = f;
      // Day units are capped at a week. For example, a guess of 10 days becomes 7 per week.
      const bool days = isDayUnit(f.unit);
      adjusted.period = days ? Period::week : g.period;
      adjusted.target = days ? std::min(7.0, g.target) : g.target;
      if (adjusted.period != f.period && mentionsPeriod(f.label)) adjusted.label = relabelled(f.label, adjusted.period);
      std::vector<Measure> measures = {adjusted};
      std::vector<Measure> others = otherMeasures(goal);
      measures.insert(measures.end(), others.begin(), others.end());
      take(goal, std::move(measures));
      // The library rhythm suited the library's own period and target, so any change to either
      // clears it and finish works it out again.
      if (adjusted.period != f.period || adjusted.target != f.target) out.rhythm.reset();
      return;
    }
    // No compatible library measure: the draft is the guess alone, labelled from the sentence,
    // with no library id.
    g.label = labelFor(g, thing);
    out.measures = {g};
  }

  void withoutGuess(const std::optional<LibraryFit>& library) {
    const LibraryGoal* goal = library ? library->goal : nullptr;
    // A one-time goal, or a named length with no library goal, gets a weekly rhythm. It borrows
    // the goal's measures unchanged, or else gets one done-or-not measure named after the sentence
    // with a target of 1.
    if (reading.oneTime || (reading.weeks && !goal)) {
      if (goal) {
        take(*goal, goal->measures);
      } else {
        out.measures = {measureOf(doneOrNot, MeasureRole::doing, reading.name, "done", Period::week, 1)};
      }
      out.rhythm = Rhythm::weekly;
      return;
    }
    if (goal) {
      take(*goal, goal->measures);
      // A feeling measure is added only when the borrowed goal has no howItFeels measure of its
      // own.
      if (reading.feeling && !firstOf(*goal, howItFeels)) out.measures.push_back(feelingMeasure(feelingLabelFor()));
      return;
    }
    out.measures = {genericMeasure()};
    if (reading.feeling) out.measures.push_back(feelingMeasure(feelingLabelFor()));
  }

  void finish() {
    // Incomplete measures are removed before the search for a doing measure. If this removes every
    // doing measure, the generic one is inserted in front.
    std::erase_if(out.measures, [](const Measure& m) { return !targetComplete(m); });
    auto firstDo = std::find_if(out.measures.begin(), out.measures.end(),
                                [](const Measure& m) { return m.role == MeasureRole::doing; });
    if (firstDo == out.measures.end()) out.measures.insert(out.measures.begin(), genericMeasure());
    else std::rotate(out.measures.begin(), firstDo, firstDo + 1);
    const Measure& first = out.measures.front();
    // A rhythm or first action already set, whether from the library or an earlier step, is kept.
    if (!out.rhythm) out.rhythm = rhythmFor(first);
    if (!out.firstAction) out.firstAction = firstStepFor(first);
  }

  static Rhythm rhythmFor(const Measure& m) {
    if (m.kind == moveNumber || m.kind == doneOrNot || m.kind == howItFeels) return Rhythm::weekly;
    if (m.period == Period::day) return Rhythm::daily;
    // For example, a target of 5 or more gives daily, 1 or less gives weekly, and 3 gives twice a
    // week. Day-period measures have already returned daily above.
    if (m.kind == howOften) return m.target >= 5 ? Rhythm::daily : m.target <= 1 ? Rhythm::weekly : Rhythm::twiceWeekly;
    if (m.kind == howMuch && (m.unit == "dollars" || m.unit == "hours")) return Rhythm::weekly;
    return Rhythm::twiceWeekly;
  }

  std::string firstStepFor(const Measure& first) const {
    if (first.kind == doneOrNot) return "Write down the first small step";
    const std::string period = first.period == Period::day ? "day" : "week";
    if (first.kind == stayUnder) {
      if (first.unit == "dollars") return "Add up what I spent in a normal " + period;
      if (first.unit == "times" || first.unit.empty()) return "Notice when it happens this week";
      return "Count my " + first.unit + " in a normal " + period;
    }
    // All measures are checked here, not just the first. Any moveNumber whose start is unknown or
    // not zero asks for today's number.
    for (const Measure& m : out.measures)
      if (m.kind == moveNumber && !(m.start && *m.start == 0)) return "Write down where the number is today";
    return "Choose a day and time to start";
  }
};

}  // namespace

std::optional<LibraryFit> chooseLibraryGoal(const SentenceReading& reading, const std::vector<LibraryFit>& fits) {
  // Goals led by a stayUnder measure are considered only when the sentence's own guess is a limit.
  const bool limitGuess = reading.guess && reading.guess->measure.kind == stayUnder;
  std::vector<const LibraryFit*> candidates;
  for (const LibraryFit& fit : fits) {
    const LibraryGoal& goal = *fit.goal;
    if (goal.scorecardId != reading.scorecard || goal.measures.empty()) continue;
    if (goal.measures[0].kind == stayUnder && !limitGuess) continue;
    candidates.push_back(&fit);
  }
  std::vector<const LibraryFit*> good;
  for (const LibraryFit* fit : candidates)
    if (isGood(*fit)) good.push_back(fit);
  // A stable sort, so fits with equal scores keep their order from fits.
  std::stable_sort(good.begin(), good.end(), [](const LibraryFit* a, const LibraryFit* b) { return a->score > b->score; });

  // A one-time sentence accepts only a good done-or-not goal scoring 3 or more, and never falls
  // back to a topic.
  if (reading.oneTime) {
    for (const LibraryFit* fit : good)
      if (fit->goal->measures[0].kind == doneOrNot && fit->score >= 3) return *fit;
    return std::nullopt;
  }
  // A goal led by a non-countable measure wins only with a score of 4.5 or more; otherwise the
  // best countable goal wins. For example, scores [5 moveNumber, 3 howOften] pick 5, while [4
  // moveNumber, 3 howOften] pick the 3.
  if (!good.empty() && !countable(good.front()->goal->measures[0].kind) && good.front()->score >= 4.5)
    return *good.front();
  for (const LibraryFit* fit : good)
    if (countable(fit->goal->measures[0].kind)) return *fit;
  // The topic fallback searches all candidates, including fits below good, in the order
  // strongestTopics gives.
  for (const TopicMatch& topic : strongestTopics(reading.topics, reading.scorecard)) {
    const std::string_view id = preferredGoal(topic.rule->tag);
    for (const LibraryFit* fit : candidates)
      if (!id.empty() && fit->goal->id == id) return *fit;
  }
  return std::nullopt;
}

DraftMeasures draftMeasures(const SentenceReading& reading, const std::optional<LibraryFit>& library) {
  // finish runs on both paths, so every returned draft gets the same finishing rules.
  Builder builder{reading, {}};
  if (reading.guess) builder.withGuess(reading.guess->measure, reading.guess->thing, library);
  else builder.withoutGuess(library);
  builder.finish();
  return std::move(builder.out);
}

}  // namespace lumaro
