/*
 * Turns a stored proposal into the card the pages draw. proposalCard copies the proposal's own
 * fields and adds goal context for course corrections and evaluations, plus a per-scorecard score
 * strip for balance proposals. It then parses each option's change JSON and keeps only the options
 * whose optionWords still apply. The number of kept options decides whether the card offers a
 * choice or an if-you-approve block, and what the approve button reads. Scores come from the last
 * completed week through completedScore, so a provisional view shows no number.
 */
#include "views/proposal_card.h"

#include "content/scorecards.h"
#include "plan/json_object.h"
#include "scoring/calendar.h"
#include "scoring/views.h"
#include "store/list_edits.h"
#include "views/goal_parts.h"
#include "wording/dates.h"
#include "wording/pace.h"

namespace lumaro {
namespace {

using rapidjson::Value;

std::optional<std::string> proposedWords(const Proposal& proposal, const DateKey& today) {
  const DateKey day = dayKey(proposal.createdAt);
  // A creation day on or after today gives no line, so a card raised today shows nothing.
  if (day >= today) return std::nullopt;
  // Only the day right before today reads as yesterday; anything earlier gets the short date.
  if (addDays(day, 1) == today) return "Proposed yesterday";
  return "Proposed " + shortDate(day);
}

// Turns the addMeDo entries of a batch change into step rows. Other entry types are skipped, and a
// change that is not a batch gives no rows.
std::vector<VitalStepRow> vitalSteps(const Plan& plan, const ScoreIndex& index, const DateKey& today,
                                     const Value& change) {
  std::vector<VitalStepRow> rows;
  if (changeTypeOf(change) != "batch") return rows;
  const Value* changes = field(change, "changes");
  if (!changes || !changes->IsArray()) return rows;
  for (const Value& inner : changes->GetArray()) {
    if (changeTypeOf(inner) != "addMeDo") continue;
    VitalStepRow row;
    if (const Value* item = field(inner, "item"); item && item->IsString()) row.item = std::string(textOf(*item));
    // An unknown or missing goal id leaves goalLine empty and face at none, but the row is still
    // kept.
    if (const Value* goalId = field(inner, "goalId"); goalId && goalId->IsString())
      if (const Goal* goal = findById(plan.goals, textOf(*goalId))) {
        row.goalLine = "For " + trimmedOf(goal->name);
        row.face = faceFor(completedScore(index, *goal, today));
      }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::optional<CardGoal> goalContext(const Plan& plan, const ScoreIndex& index, const DateKey& today,
                                    const Proposal& proposal) {
  // Only course-correction and evaluate proposals whose goal is found in the plan get context; the
  // goal need not be active.
  if (proposal.kind != ProposalKind::courseCorrection && proposal.kind != ProposalKind::evaluate) return std::nullopt;
  const Goal* goal = proposal.goalId ? findById(plan.goals, *proposal.goalId) : nullptr;
  if (!goal) return std::nullopt;
  const Pace pace = goalPace(index, *goal, today);
  CardGoal context;
  context.score = completedScore(index, *goal, today);
  context.paceText = paceText(pace);
  // The second argument tells daysLeftText that the end date has already passed.
  context.daysLeftText = daysLeftText(pace.daysLeft, today > goal->endDate);
  const std::string why = trimmedOf(goal->why);
  // A why that is blank after trimming stays unset rather than becoming an empty string.
  if (!why.empty()) context.why = why;
  return context;
}

std::vector<CardBalanceItem> balanceContext(const Plan& plan, const ScoreIndex& index, const DateKey& today) {
  std::vector<CardBalanceItem> items;
  for (ScorecardId id : kScorecardIds) {
    const ScoreView view = scorecardView(index, id, today, 1);
    const Scorecard card = scorecardOf(plan, id);
    // As in completedScore, a provisional view yields no score, so the strip shows gaps instead of
    // this week's partial numbers.
    items.push_back({id, card.name, view.provisional ? std::nullopt : view.score, card.hue});
  }
  return items;
}

}  // namespace

std::optional<double> completedScore(const ScoreIndex& index, const Goal& goal, const DateKey& today) {
  const ScoreView view = goalView(index, goal, today, 1);
  return view.provisional ? std::nullopt : view.score;
}

ProposalCard proposalCard(const Plan& plan, const ScoreIndex& index, const DateKey& today, const Proposal& proposal) {
  ProposalCard card;
  card.id = proposal.id;
  card.kind = proposal.kind;
  card.kindLabel = std::string(proposalKindLabel(proposal.kind));
  card.icon = std::string(proposalKindIcon(proposal.kind));
  card.proposed = proposedWords(proposal, today);
  card.title = proposal.title;
  card.reason = proposal.reason;
  card.goal = goalContext(plan, index, today, proposal);
  if (proposal.kind == ProposalKind::balance) card.balance = balanceContext(plan, index, today);
  for (std::size_t i = 0; i < proposal.options.size(); ++i) {
    const ProposalOption& option = proposal.options[i];
    rapidjson::Document change;
    // Options are stored as JSON text; text that cannot be read, or that is not an object, drops
    // the option silently, as does one whose words no longer apply.
    change.Parse<rapidjson::kParseFullPrecisionFlag>(option.change.c_str(), option.change.size());
    if (change.HasParseError() || !change.IsObject()) continue;
    OptionWords words = optionWords(plan, index, today, static_cast<const Value&>(change));
    if (!words.applies) continue;
    // suggested is tied to the stored index, so if the first option is dropped, no kept option is
    // marked suggested.
    CardOption shown{option.id, option.label, std::move(words), i == 0, false, {}};
    // Check-in nudges and changes of type none open the check-in dialog instead of changing the
    // plan.
    shown.opensCheckIn = proposal.kind == ProposalKind::checkInNudge || changeTypeOf(change) == "none";
    if (proposal.kind == ProposalKind::vitalFew) shown.steps = vitalSteps(plan, index, today, change);
    card.options.push_back(std::move(shown));
  }
  // Two or more options give choose. With exactly one, ifYouApprove follows whether it changes the
  // plan, and a lone option that changes nothing lends its label to the button. Zero options give
  // neither flag and the label Approve.
  card.choose = card.options.size() > 1;
  const bool lone = card.options.size() == 1;
  card.ifYouApprove = lone && card.options.front().words.changesPlan;
  card.approveLabel = lone && !card.options.front().words.changesPlan ? card.options.front().label : "Approve";
  return card;
}

}  // namespace lumaro
