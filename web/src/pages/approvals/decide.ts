// What a tap on a proposal's Approve or Dismiss does: the store decides, and
// the words the core gave say what happened.
import type { CardOption, ProposalCardView } from '../../core/protocol';
import type { PlanStore } from '../../store/plan-store';

export const staleToast = 'Nothing changed. That proposal no longer fits your plan.';
export const dismissedToast = 'Dismissed. Nothing in your plan changed.';

export function approveOption(store: PlanStore, card: Pick<ProposalCardView, 'id'>, option: CardOption): void {
  const decided = store.decideProposal(card.id, option.id);
  if (!decided.ok) {
    store.toast(decided.error);
    return;
  }
  if (decided.value === 'stale') {
    store.toast(staleToast);
    return;
  }
  if (decided.value !== 'approved') return;
  if (option.done) store.toast(option.done, 'good');
  if (option.opensCheckIn) store.openCheckIn();
}

export function dismissProposal(store: PlanStore, proposalId: string, toast = dismissedToast): void {
  const decided = store.decideProposal(proposalId);
  if (!decided.ok) store.toast(decided.error);
  else if (decided.value === 'dismissed') store.toast(toast);
}
