/*
 * Fills in the parts of the example plan other than goals: Me Dos, journal notes, two lists, three
 * keepsakes, one points entry, the reviewed weeks and the profile. Dates are offsets from today,
 * and times are offsets from now in whole days of milliseconds. Goal links are written as "sg-"
 * plus a sample goal key, so they resolve only while that key exists in the goal table.
 */
#include "content/example_plan_parts.h"
#include "scoring/calendar.h"

namespace lumaro {
namespace {

using enum ScorecardId;
// One day in milliseconds, the unit of Time here.
constexpr Time kDay = 86'400'000;

// One Me Do in offset form. An empty string means the field is absent, and a negative dueInDays
// means overdue, so -2 is due two days before today. A doneDaysAgo value marks the item done at
// that many days before now.
struct SampleMeDo {
  std::string_view id;
  std::string_view item;
  std::string_view description;
  std::optional<int> dueInDays;  // from today
  double priority = 5;
  std::vector<ScorecardId> scorecards;
  std::string_view goalKey;
  std::string_view motivation;
  std::string_view ifNot;
  int createdDaysAgo = 0;
  std::optional<int> doneDaysAgo;
};

// Turns an empty string into an absent optional rather than stored empty text.
std::optional<std::string> text(std::string_view value) {
  if (value.empty()) return std::nullopt;
  return std::string(value);
}

void addMeDos(Plan& plan, const DateKey& today, Time now) {
  const SampleMeDo meDos[] = {
      {"sd-1",
       "Book the exam date",
       "Pick a Saturday in the next five weeks.",
       1,
       9,
       {better, money},
       "certificate",
       "A date on the calendar makes it real",
       "The certificate slips another quarter",
       5,
       std::nullopt},
      {"sd-2",
       "Order the crib mattress",
       "Firm, fitted, and it has to arrive before the 20th.",
       3,
       10,
       {people, money},
       "",
       "A safe place for the baby to sleep",
       "We are scrambling the week she arrives",
       4,
       std::nullopt},
      {"sd-3",
       "Call Mom back",
       "",
       0,
       7,
       {people},
       "family",
       "She asked about the weekend",
       "Another week goes by",
       2,
       std::nullopt},
      {"sd-4",
       "Renew the car registration",
       "",
       -2,
       6,
       {money},
       "",
       "",
       "A late fee",
       9,
       std::nullopt},
      {"sd-5",
       "Get rice and saffron for Sunday dinner",
       "",
       std::nullopt,
       5,
       {people},
       "",
       "Sunday dinner with the family",
       "I break a promise",
       1,
       std::nullopt},
      {"sd-6",
       "Schedule my yearly checkup",
       "",
       9,
       6,
       {healthy},
       "",
       "Catch small things early",
       "",
       6,
       std::nullopt},
      {"sd-7", "Return the library books", "", std::nullopt, 3, {better}, "", "", "", 7, 1},
  };
  for (const SampleMeDo& sample : meDos) {
    MeDo meDo;
    meDo.id = sample.id;
    meDo.item = sample.item;
    meDo.description = text(sample.description);
    // Without a dueInDays the Me Do has no due date.
    if (sample.dueInDays) meDo.due = addDays(today, *sample.dueInDays);
    meDo.priority = sample.priority;
    meDo.scorecards = sample.scorecards;
    // An empty goalKey leaves the Me Do unlinked to any goal.
    if (!sample.goalKey.empty()) meDo.goalId = "sg-" + std::string(sample.goalKey);
    meDo.motivation = text(sample.motivation);
    meDo.ifNot = text(sample.ifNot);
    // Example: createdDaysAgo 5 sets createdAt to now minus 432,000,000 ms.
    meDo.createdAt = now - sample.createdDaysAgo * kDay;
    if (sample.doneDaysAgo) {
      meDo.done = true;
      meDo.doneAt = now - *sample.doneDaysAgo * kDay;
    }
    plan.meDos.push_back(std::move(meDo));
  }
}

// Each note is dated daysAgo before today. Its createdAt is the same number of days before now.
void addJournal(Plan& plan, const DateKey& today, Time now) {
  struct Note {
    std::string_view id;
    int daysAgo;
    std::string_view text;
    std::string_view goalKey;
    double mood;
  };
  // Newest first, as the journal is kept.
  const Note notes[] = {
      {"sj-1", 1,
       "Ran before work for the first time in months. Slow, but I did not stop. The whole day "
       "felt lighter.",
       "exercise", 5},
      {"sj-2", 3,
       "Skipped studying again. I keep saying I will do it after dinner and then I am too tired. "
       "Mornings might work better.",
       "certificate", 2},
      {"sj-3", 6,
       "Long call with my sister. We talked for an hour about nothing in particular, which is "
       "exactly what I needed.",
       "family", 4},
      {"sj-4", 10,
       "The cushion passed a thousand dollars this week. A year ago that number was zero.", "fund",
       5},
  };
  for (const Note& note : notes) {
    JournalEntry entry;
    entry.id = note.id;
    entry.date = addDays(today, -note.daysAgo);
    entry.text = note.text;
    // Every note names a goal key, so each entry is always linked to a goal.
    entry.goalId = "sg-" + std::string(note.goalKey);
    entry.mood = note.mood;
    entry.createdAt = now - note.daysAgo * kDay;
    plan.journal.push_back(std::move(entry));
  }
}

// Lists are written with the struct's field order directly and are all stamped with now.
void addListsAndKeepsakes(Plan& plan, Time now) {
  plan.lists = {
      {"sl-1",
       "Books to read",
       {{"sl-1a", "The one Priya recommended about habits", false, {}},
        {"sl-1b", "A good novel for the trip", false, {}},
        {"sl-1c", "Exam study guide, chapters 6 to 9", true, {}}},
       now,
       {}},
      {"sl-2",
       "Questions for the doctor",
       {{"sl-2a", "Is my resting heart rate where it should be?", false, {}},
        {"sl-2b", "How much sleep do I really need?", false, {}}},
       now,
       {}},
  };
  // Each keepsake becomes a note-kind entry in plan.motivation, created at now.
  const std::pair<const char*, const char*> keepsakes[] = {
      {"smo-1", "The person I want to be is built on ordinary Tuesdays."},
      {"smo-2", "Dad walked every evening until he was 80. Start now."},
      {"smo-3", "Progress I can see: 1,100 dollars saved, four runs last week."},
  };
  for (const auto& [id, words] : keepsakes) {
    Keepsake keepsake;
    keepsake.id = id;
    keepsake.kind = KeepsakeKind::note;
    keepsake.text = words;
    keepsake.createdAt = now;
    plan.motivation.push_back(std::move(keepsake));
  }
}

}  // namespace

void addSampleLife(Plan& plan, const DateKey& today, Time now) {
  addMeDos(plan, today, now);
  addJournal(plan, today, now);
  addListsAndKeepsakes(plan, now);

  plan.points.push_back({"sp-1", "Example activity", 240, now, {}});

  // Last week's review is left open for the user to try.
  const WeekKey monday = weekOf(today);
  // The reviewed weeks are the Mondays 14, 21 and 28 days before this week's Monday.
  // raiseWeeklyReview returns early for any week found in this list.
  plan.reviewsDone = {addDays(monday, -14), addDays(monday, -21), addDays(monday, -28)};

  plan.profile.name = "Jordan";
  plan.profile.mission =
      "To build a steady, generous life and help the people around me do the same.";
  plan.profile.vision =
      "In five years I am healthy, out of debt, and doing work that helps people.";
  plan.profile.onboardingDone = true;
  // Marks every scorecard id as set up, alongside onboardingDone.
  plan.profile.scorecardsSetUp.assign(std::begin(kScorecardIds), std::end(kScorecardIds));
  // The profile dates from 14 weeks before now, the same span that addSampleCheckIns looks back at
  // most.
  plan.profile.createdAt = now - 14 * 7 * kDay;
}

}  // namespace lumaro
