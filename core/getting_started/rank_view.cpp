/*
 * Builds the rank step's view from the kept picks. Each pick becomes one row in order: the first
 * freeSlots rows are active and numbered after the scorecard's existing active goals, and the rest
 * are marked Later. buildRankList takes the notice from noticeOf, the note from noteOf and the
 * status from rankStatus. It also uses draftEndDate, so each row's measure phrase and target
 * editor are worded for the day the draft would end if it started today. rankSubLine depends only
 * on the free slot count.
 */
#include "getting_started/rank_view.h"

#include <algorithm>
#include <cmath>

#include "plan/js_text.h"
#include "scoring/calendar.h"
#include "wording/measure_words.h"

namespace lumaro {
namespace {

// Picks the plural by exact match on 1, so countOf(1, "active goal", "active goals") gives "1
// active goal" and zero or negative counts take the plural.
std::string countOf(int n, const char* one, const char* many) { return std::to_string(n) + " " + (n == 1 ? one : many); }

// No notice unless the scorecard already has at least one active goal. "it" or "them" follows the
// existing count, not the free slots: 5 active with 1 slot gives "The top one here becomes active
// too, ranked after them." Zero or negative free slots give the waiting sentence.
std::optional<RankNotice> noticeOf(const RankArgs& args) {
  const int e = args.activeGoals;
  const int s = args.freeSlots;
  if (e <= 0) return std::nullopt;
  RankNotice notice;
  notice.strong = args.scorecardName + " already has " + countOf(e, "active goal", "active goals") + ".";
  if (s > 0)
    notice.rest = std::string(s == 1 ? "The top one here becomes" : "The top " + std::to_string(s) + " here become") +
                  " active too, ranked after " + (e > 1 ? "them" : "it") + ".";
  else
    notice.rest = "It is full for now, so these wait in Later until you make room.";
  return notice;
}

// freeSlots is compared unclamped here. Any pick count above it means some rows wait, so the note
// drops the "become active" lead and explains Later instead.
std::string noteOf(const RankArgs& args) {
  const int n = static_cast<int>(args.picks.size());
  const std::string counts = "Rank 1 counts the most in your " + args.scorecardName + " score";
  if (n > args.freeSlots)
    return counts + ". Goals in Later stay in your plan and can become active whenever you make room.";
  return (n == 1 ? std::string("This goal becomes") : "All " + std::to_string(n) + " become") + " active. " + counts +
         ", and you can change the order any time.";
}

}  // namespace

// Non-finite weeks fall back to 12, and anything else is held to 0 to 5000 weeks. Days are rounded
// half away from zero, so 2.5 weeks gives 17.5, which becomes 18 days after today.
DateKey draftEndDate(const GoalDraft& draft, const DateKey& today) {
  const double weeks = std::isfinite(draft.weeks) ? std::clamp(draft.weeks, 0.0, 5000.0) : 12;
  return addDays(today, static_cast<int>(std::lround(weeks * 7)));
}

// A negative freeSlots counts as zero, and active never exceeds kept. For example, 3 kept with 2
// slots gives "2 active, 1 in Later", while 2 kept with 0 slots still says "0 active, 2 in Later".
std::string rankStatus(int kept, int freeSlots) {
  const int active = std::min(kept, std::max(0, freeSlots));
  const int later = kept - active;
  std::string status = std::to_string(active) + " active";
  if (later > 0) status += ", " + std::to_string(later) + " in Later";
  return status;
}

std::string rankSubLine(int freeSlots) {
  if (freeSlots <= 0) return "Put what matters most first. These goals wait in Later until you make room.";
  if (freeSlots == 1)
    return "Put what matters most first. The top one becomes an active goal, and the rest wait in Later.";
  // Exactly six slots is spelled out as "Your top six"; every other count above one uses its
  // digits.
  const std::string top = freeSlots == 6 ? "Your top six" : "The top " + std::to_string(freeSlots);
  return "Put what matters most first. " + top + " become active goals, and the rest wait in Later.";
}

RankView buildRankList(const DateKey& today, const RankArgs& args) {
  RankView view;
  view.announce = {
      "To pick up a goal, press space or enter. Use the up and down arrow keys to move it, then press space or "
      "enter again to drop it. Press escape to cancel.",
      "Picked up {goal}. It is number {n} of {m}.",
      "{goal} is now number {n} of {m}.",
      "{goal} was dropped at number {n} of {m}.",
      "{goal} was dropped.",
      "Moving was cancelled. {goal} is back where it was.",
      "Goal"};
  view.notice = noticeOf(args);
  view.note = noteOf(args);
  // Clamped once so that row activity and the status both treat a negative freeSlots as no room.
  const int slots = std::max(0, args.freeSlots);
  view.status = rankStatus(static_cast<int>(args.picks.size()), slots);
  for (std::size_t i = 0; i < args.picks.size(); ++i) {
    const GoalPick& pick = args.picks[i];
    const DateKey end = draftEndDate(pick.draft, today);
    RankRow row;
    row.key = pick.key;
    row.name = pick.draft.name;
    // Only the draft's first measure feeds the row, so a draft with no measures leaves measure
    // empty and never gets a target editor.
    const Measure* first = pick.draft.measures.empty() ? nullptr : &pick.draft.measures.front();
    if (first) row.measure = first->label + ": " + measurePhrase(*first, end);
    // Active rows are always the leading prefix. With 4 active goals and 2 slots, indices 0 and 1
    // become Rank 5 and Rank 6.
    row.active = static_cast<int>(i) < slots;
    if (row.active) {
      row.rank = args.activeGoals + static_cast<int>(i) + 1;
      row.rankLabel = "Rank " + std::to_string(*row.rank);
      // A why made only of whitespace counts as blank. The flag is set on active rows only.
      if (trimText(pick.draft.why).empty()) row.noWhy = "No why yet";
      if (first) row.target = targetEditor(*first, pick.draft.name, end);
    } else {
      row.rankLabel = "Later";
      // Only the first Later index is recorded; because active rows come first, every row from
      // there on is Later.
      if (!view.laterFrom) view.laterFrom = static_cast<int>(i);
    }
    row.dragLabel = "Drag to reorder: " + row.name;
    row.upLabel = "Move up: " + row.name;
    row.downLabel = "Move down: " + row.name;
    row.why = pick.draft.why;
    view.rows.push_back(std::move(row));
  }
  return view;
}

}  // namespace lumaro
