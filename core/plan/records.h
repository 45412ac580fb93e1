// The records of a plan: one person's whole data, kept as one JSON document.
//
// Every record keeps the fields it does not know in `extra`, in the order they
// were read, as canonical JSON text, so that a plan written by a newer version
// survives being read, changed and written by this one.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace lumaro {

// A local calendar day written YYYY-MM-DD; a week is named by its Monday's key.
using DateKey = std::string;
using WeekKey = std::string;

// Milliseconds since 1970-01-01 UTC. Kept as a double because the plan is a
// JavaScript document and its numbers are JavaScript numbers.
using Time = double;

// Unknown fields of a record: name and value as canonical JSON text.
using Extra = std::vector<std::pair<std::string, std::string>>;

enum class ScorecardId { healthy, people, money, better };
inline constexpr ScorecardId kScorecardIds[] = {ScorecardId::healthy, ScorecardId::people,
                                                ScorecardId::money, ScorecardId::better};

enum class Theme { system, light, dark };
enum class Rhythm { daily, twiceWeekly, weekly };
enum class GoalState { active, later, done };
enum class MeasureKind { howOften, howMuch, stayUnder, moveNumber, howItFeels, doneOrNot };
enum class MeasureRole { doing, getting };  // "do" and "get" in the plan
enum class Period { day, week };
enum class ActionKind { habit, task };
enum class Repeat { daily, weekly };
enum class KeepsakeKind { quote, link, note };
enum class ProposalKind {
  courseCorrection,
  vitalFew,
  balance,
  weeklyReview,
  newGoal,
  checkInNudge,
  evaluate
};
enum class ProposalState { waiting, approved, dismissed };

struct Profile {
  std::string name;
  std::string mission;
  std::string vision;
  bool onboardingDone = false;
  std::vector<ScorecardId> scorecardsSetUp;
  Time createdAt = 0;
  std::optional<std::string> photo;
  Extra extra;

  bool operator==(const Profile&) const = default;
};

struct Settings {
  bool businessTerms = false;
  Theme theme = Theme::system;
  bool macCardDismissed = false;
  Extra extra;

  bool operator==(const Settings&) const = default;
};

struct SupportsLink {
  std::string weId;
  std::string goalId;
  std::string weName;
  std::string goalName;
  Extra extra;

  bool operator==(const SupportsLink&) const = default;
};

struct Goal {
  std::string id;
  ScorecardId scorecardId = ScorecardId::healthy;
  std::vector<ScorecardId> alsoIn;
  std::string area;
  std::string name;
  std::string want;
  std::string why;
  DateKey startDate;
  DateKey endDate;
  Rhythm rhythm = Rhythm::weekly;
  double rank = 1;
  GoalState state = GoalState::active;
  std::optional<std::string> libraryId;
  std::optional<std::string> communityId;
  std::optional<std::vector<std::string>> helps;
  std::optional<SupportsLink> supports;
  Time createdAt = 0;
  Extra extra;

  bool operator==(const Goal&) const = default;
};

struct Measure {
  std::string id;
  std::string goalId;
  MeasureKind kind = MeasureKind::howOften;
  MeasureRole role = MeasureRole::doing;
  std::string label;
  std::string unit;
  Period period = Period::week;
  double target = 0;
  std::optional<double> start;
  Extra extra;

  bool operator==(const Measure&) const = default;
};

struct CheckIn {
  std::string id;
  std::string measureId;
  DateKey date;
  double value = 0;
  std::optional<std::string> note;
  Time at = 0;
  Extra extra;

  bool operator==(const CheckIn&) const = default;
};

struct MeAction {
  std::string id;
  std::string goalId;
  std::string text;
  ActionKind kind = ActionKind::habit;
  std::optional<Repeat> repeat;
  std::optional<DateKey> dueDate;
  std::optional<std::string> link;
  std::optional<std::string> note;
  std::vector<DateKey> doneDates;
  bool done = false;
  double order = 0;
  Time createdAt = 0;
  Extra extra;

  bool operator==(const MeAction&) const = default;
};

struct MeDo {
  std::string id;
  std::string item;
  std::optional<std::string> description;
  std::optional<DateKey> start;
  std::optional<DateKey> due;
  double priority = 5;
  std::vector<ScorecardId> scorecards;
  std::optional<std::string> goalId;
  std::optional<std::string> motivation;
  std::optional<std::string> ifNot;
  bool done = false;
  std::optional<Time> doneAt;
  Time createdAt = 0;
  Extra extra;

  bool operator==(const MeDo&) const = default;
};

struct JournalEntry {
  std::string id;
  DateKey date;
  std::string text;
  std::optional<std::string> goalId;
  std::optional<std::string> link;
  std::optional<double> mood;
  Time createdAt = 0;
  std::optional<Time> editedAt;
  Extra extra;

  bool operator==(const JournalEntry&) const = default;
};

struct ListLine {
  std::string id;
  std::string text;
  bool done = false;
  Extra extra;

  bool operator==(const ListLine&) const = default;
};

struct PlanList {
  std::string id;
  std::string name;
  std::vector<ListLine> lines;
  Time createdAt = 0;
  Extra extra;

  bool operator==(const PlanList&) const = default;
};

struct Keepsake {
  std::string id;
  KeepsakeKind kind = KeepsakeKind::note;
  std::string text;
  std::optional<std::string> link;
  Time createdAt = 0;
  Extra extra;

  bool operator==(const Keepsake&) const = default;
};

// A Change is a small nested document (a tagged union with nested batches and
// goal drafts). The plan check validates it; the store interprets it. It is
// held as canonical JSON text so every field, known or not, survives.
struct ProposalOption {
  std::string id;
  std::string label;
  std::string change;  // canonical JSON text of the Change
  Extra extra;

  bool operator==(const ProposalOption&) const = default;
};

struct ProposalSteps {
  double added = 0;
  double of = 0;
  Extra extra;

  bool operator==(const ProposalSteps&) const = default;
};

struct Proposal {
  std::string id;
  ProposalKind kind = ProposalKind::courseCorrection;
  std::string title;
  std::string reason;
  std::string key;
  std::vector<ProposalOption> options;
  std::optional<std::string> goalId;
  std::optional<ScorecardId> scorecardId;
  ProposalState state = ProposalState::waiting;
  Time createdAt = 0;
  std::optional<Time> decidedAt;
  std::optional<std::string> chosenOptionId;
  std::optional<ProposalSteps> partial;
  Extra extra;

  bool operator==(const Proposal&) const = default;
};

struct PointsEntry {
  std::string id;
  std::string reason;
  double amount = 0;
  Time at = 0;
  Extra extra;

  bool operator==(const PointsEntry&) const = default;
};

struct ScorecardOverride {
  std::string name;
  std::string question;
  std::vector<std::string> areas;
  std::string hue;
  Extra extra;

  bool operator==(const ScorecardOverride&) const = default;
};

// An answer held in a map of answers: text or a number.
using Answer = std::variant<std::string, double>;

// Maps of the plan keep their keys in the order read (JavaScript object order).
template <typename V>
using OrderedMap = std::vector<std::pair<std::string, V>>;

struct Plan {
  double schema = 1;
  Time updatedAt = 0;
  Profile profile;
  Settings settings;
  std::vector<Goal> goals;
  std::vector<Measure> measures;
  std::vector<CheckIn> checkIns;
  std::vector<MeAction> actions;
  std::vector<MeDo> meDos;
  std::vector<JournalEntry> journal;
  std::vector<PlanList> lists;
  std::vector<Keepsake> motivation;
  std::vector<Proposal> proposals;
  std::vector<PointsEntry> points;
  OrderedMap<Answer> reflection;
  std::optional<OrderedMap<std::string>> goalLines;
  OrderedMap<double> assessment;
  OrderedMap<double> style;
  OrderedMap<double> personality;
  std::vector<WeekKey> reviewsDone;
  bool isSample = false;
  std::optional<std::vector<std::pair<ScorecardId, ScorecardOverride>>> scorecards;
  Extra extra;

  bool operator==(const Plan&) const = default;
};

}  // namespace lumaro
