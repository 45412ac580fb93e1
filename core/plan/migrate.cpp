/*
 * Updates a Plan in place in two steps, each reporting whether it changed anything. Personality
 * answers keyed with a "p-" prefix are removed. Reflection answers under goal-line keys are moved
 * into goalLines, which is created when needed. Only text answers move; number answers under those
 * keys are dropped.
 */
#include "plan/migrate.h"

#include <algorithm>
#include <string_view>

namespace lumaro {
namespace {

// Matches exactly "short-1" to "short-4" and "long-1" to "long-4". "short-5", "long-0" and
// "short-12" do not match.
bool isGoalLineKey(std::string_view key) {
  for (std::string_view stem : {"short-", "long-"}) {
    if (key.size() == stem.size() + 1 && key.substr(0, stem.size()) == stem && key.back() >= '1' &&
        key.back() <= '4') {
      return true;
    }
  }
  return false;
}

bool dropRetiredPersonality(Plan& plan) {
  auto& answers = plan.personality;
  // Only the first two characters are compared, so "e-p-1" stays. remove_if keeps the order of the
  // kept answers.
  const auto kept = std::remove_if(answers.begin(), answers.end(), [](const auto& entry) {
    return std::string_view(entry.first).substr(0, 2) == "p-";
  });
  const bool changed = kept != answers.end();
  answers.erase(kept, answers.end());
  return changed;
}

bool moveGoalLines(Plan& plan) {
  auto& reflection = plan.reflection;
  const bool any = std::any_of(reflection.begin(), reflection.end(),
                               [](const auto& entry) { return isGoalLineKey(entry.first); });
  if (!any) return false;

  // Created as soon as any goal-line key is present, even when its answer is a number and nothing
  // moves.
  if (!plan.goalLines) plan.goalLines.emplace();
  auto& lines = *plan.goalLines;
  for (const auto& entry : reflection) {
    const std::string& key = entry.first;
    if (!isGoalLineKey(key)) continue;
    // A number answer gives null here, so it is not moved, but the erase below still removes it.
    const auto* text = std::get_if<std::string>(&entry.second);
    const bool taken = std::any_of(lines.begin(), lines.end(),
                                   [&](const auto& line) { return line.first == key; });
    // A line written since the move wins over the old answer.
    if (text && !taken) lines.emplace_back(key, *text);
  }
  reflection.erase(std::remove_if(reflection.begin(), reflection.end(),
                                  [](const auto& entry) { return isGoalLineKey(entry.first); }),
                   reflection.end());
  return true;
}

}  // namespace

bool migratePlan(Plan& plan) {
  // Both steps run on separate lines. Writing them inside one || would skip the move whenever
  // answers were dropped.
  const bool dropped = dropRetiredPersonality(plan);
  const bool moved = moveGoalLines(plan);
  return dropped || moved;
}

}  // namespace lumaro
