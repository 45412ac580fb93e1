// The plan the page starts with: the stored text is attached as it stands,
// read (parsed, checked, migrated) once, and, when start-up shows it, opened.
// A page may hand the text over first (`readStartPlan`: parsed and checked)
// and open it in a second call, or hand it over unread (`putStartText`) and
// have it read a slice a call (`readStartSlice`), so that no part of a 4 MB
// read is one long task. The answer says what the page needs to go on (the choice, the
// facts) and never carries the plan back unless the page has no copy of it:
// a migrated plan, or the example plan, which is built only when it is shown.
#include "api/command_groups.h"
#include "api/facts_args.h"
#include "content/example_plan.h"
#include "keeping/facts.h"
#include "keeping/facts_json.h"
#include "keeping/start_up.h"
#include "plan/migrate.h"
#include "plan/plan_json.h"

namespace lumaro {
namespace {

struct StoredRead {
  std::optional<Plan> plan;
  bool changed = false;   // the migration changed it
  std::string problem;    // why the text is no plan, when there was text
};

StoredRead readStored(const std::optional<CheckedPlanText>& checked) {
  StoredRead read;
  if (!checked) return read;
  PlanRead parsed = readCheckedPlan(*checked);
  if (!parsed.plan) {
    read.problem = parsed.error;
    return read;
  }
  read.changed = migratePlan(*parsed.plan);
  read.plan = std::move(parsed.plan);
  return read;
}

// text: the stored plan. Kept, parsed and checked, for the next openStartPlan.
CommandResult readStartPlanCommand(CoreState& state, Args&, std::optional<std::string_view> text, Time) {
  if (!text) return CommandResult::error("readStartPlan needs the stored text.");
  state.startSlices.reset();
  state.startText = checkPlanText(*text);
  return CommandResult::value(state.startText->document ? "{\"checked\":true}" : "{\"checked\":false}");
}

// A slice of the text read a call: small enough to be a short task even in
// the baseline code a browser runs a function in at first.
constexpr std::size_t kSliceBytes = 64 * 1024;

// text: the stored plan, kept as it stands for the readStartSlice calls.
CommandResult putStartTextCommand(CoreState& state, Args&, std::optional<std::string_view> text, Time) {
  if (!text) return CommandResult::error("putStartText needs the stored text.");
  state.startText.reset();
  state.startSlices = std::make_unique<PlanTextSlices>(*text);
  return CommandResult::value("{\"kept\":true}");
}

// Reads the next slice of the text putStartText kept; done once it is read
// and checked, for the next openStartPlan.
CommandResult readStartSliceCommand(CoreState& state, Args&, std::optional<std::string_view>, Time) {
  if (!state.startSlices) return CommandResult::error("readStartSlice needs the stored text handed over first.");
  if (!state.startSlices->next(kSliceBytes)) return CommandResult::value("{\"done\":false}");
  state.startText = state.startSlices->take();
  state.startSlices.reset();
  return CommandResult::value(state.startText->document ? "{\"done\":true,\"checked\":true}"
                                                        : "{\"done\":true,\"checked\":false}");
}

// args: {embedded: facts or null, markerSeen, today?}; text: the stored plan,
// if any and not handed over by readStartPlan or putStartText before.
CommandResult openStartPlanCommand(CoreState& state, Args& args, std::optional<std::string_view> text, Time nowMs) {
  const std::optional<PlanFacts> embedded = optionalFacts(args, "embedded");
  const bool markerSeen = args.flag("markerSeen");
  const DateKey today = args.today(state, nowMs);
  if (!args.ok()) return CommandResult::error(args);

  std::optional<CheckedPlanText> checked;
  if (text) {
    checked = checkPlanText(*text);
  } else if (state.startSlices) {
    state.startSlices->finish();  // what the slices have not read yet, at once
    checked = state.startSlices->take();
  } else {
    checked.swap(state.startText);
  }
  state.startSlices.reset();
  const bool hadText = checked.has_value();
  StoredRead stored = readStored(checked);
  checked.reset();  // the document's memory goes before the plan is opened
  std::optional<PlanFacts> storedFacts;
  if (stored.plan) storedFacts = factsOf(*stored.plan);
  // A stored example plan is no plan of the user's: start-up passes it by.
  const bool usable = storedFacts && !storedFacts->isSample;
  const StartupChoice choice = startupPlan(usable ? &*storedFacts : nullptr, embedded ? &*embedded : nullptr, markerSeen);

  JsonWriter out;
  out.startObject();
  out.key("stored");
  out.string(stored.plan ? "plan" : hadText ? "unreadable" : "none");
  if (!stored.problem.empty()) {
    out.key("problem");
    out.string(stored.problem);
  }
  if (stored.plan) {
    out.key("storedFacts");
    writeFacts(out, *stored.plan);
    out.key("changed");
    out.boolean(stored.changed);
  }
  out.key("put");
  out.string(nameOf(choice.put));
  if (choice.askSeed) {
    out.key("ask");
    out.string("seed");
  }

  // The page reads its copy of the stored plan from the text it holds; only a
  // migrated plan, whose text is of an older shape, goes back.
  if (usable && stored.changed) {
    out.key("storedPlan");
    writePlan(*stored.plan, out);
  }
  if (choice.put == StartPut::stored) {
    state.open = std::make_unique<OpenPlan>(std::move(*stored.plan));
  } else if (choice.put == StartPut::example) {
    state.open = std::make_unique<OpenPlan>(buildSamplePlan(today, state.fixedNow.value_or(nowMs)));
    out.key("example");
    writePlan(state.open->plan, out);
  }
  if (choice.put != StartPut::embedded) {
    out.key("facts");
    writeFacts(out, state.open->plan);
  }
  out.endObject();
  return CommandResult::value(out.take());
}

}  // namespace

std::span<const TextCommand> startCommands() {
  static constexpr TextCommand kCommands[] = {
      {"readStartPlan", readStartPlanCommand},
      {"openStartPlan", openStartPlanCommand},
      {"putStartText", putStartTextCommand},
      {"readStartSlice", readStartSliceCommand},
  };
  return kCommands;
}

}  // namespace lumaro
