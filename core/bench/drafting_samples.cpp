/*
 * Supplies fixed goal-drafting inputs for the benchmarks: a table of sentences of growing length
 * and one filled-in SMART card. Both are built from literals alone, so every run reads the same
 * text and card.
 */
#include "bench/drafting_samples.h"

namespace lumaro {
namespace {

// The first four sentences are short everyday goals; the fifth packs several goals, a money amount
// and a deadline into one sentence.
constexpr std::string_view kSentences[] = {
    "Walk 10,000 steps a day",
    "I want to save $5k by December",
    "Be in bed by 10:30 five nights a week",
    "Spend less than 40 dollars a week eating out",
    "I'd really like to spend more quality time with my kids and my partner on weekends, cook dinner at home four "
    "nights a week so that we all eat better, and save $2,500 for a family trip to the lake by the end of next "
    "summer, with less stress!",
};
// Keeps the last sentence exactly 240 characters long, so a timing labelled as the full length
// measures that length.
static_assert(kSentences[4].size() == 240);

}  // namespace

// The span views the static array, so it stays valid for the whole program and nothing is copied
// per call.
std::span<const std::string_view> draftingSentences() { return kSentences; }

SmartCard draftingCard() {
  SmartCard card;
  card.name = "Walk more";
  card.want = "Walk 7,000 steps a day.";
  card.why = "Walking clears my head and keeps me feeling young.";
  card.area = "My Body";
  card.weeks = 12;
  card.rhythm = Rhythm::daily;
  card.endLabel = "Jun 2";
  // Builds one measure draft field by field; target and start are kept as text, as the card holds
  // them.
  auto measure = [](MeasureKind kind, MeasureRole role, const char* label, const char* unit, const char* target,
                    const char* start) {
    MeasureDraft d;
    d.kind = kind;
    d.role = role;
    d.label = label;
    d.unit = unit;
    d.target = target;
    d.start = start;
    return d;
  };
  // The three drafts cover a daily amount, a number moving from 15 toward 40, and a rating; an
  // empty start means none is given.
  card.measures = {measure(MeasureKind::howMuch, MeasureRole::doing, "Steps per day", "steps", "7000", ""),
                   measure(MeasureKind::moveNumber, MeasureRole::getting, "Minutes I can walk without a rest",
                           "minutes", "40", "15"),
                   measure(MeasureKind::howItFeels, MeasureRole::getting, "How much energy I have", "rating", "80", "")};
  return card;
}

}  // namespace lumaro
