// One plan in the choice dialog: whose it is, how much is in it, when it last
// changed, a way to keep a copy, and the button that chooses it. The core
// words the card.
import type { PlanCardFacts } from '../core/protocol';

type Props = {
  label: string;
  card: PlanCardFacts;
  choose: string;
  /** Its choose button takes the focus when the dialog opens. */
  first?: boolean;
  onChoose: () => void;
  onSave: () => void;
};

export function PlanCard({ label, card: facts, choose, first = false, onChoose, onSave }: Props) {
  return (
    <section class="plan-card" aria-label={label}>
      <div class="plan-card__body">
        <small class="plan-card__label">{label}</small>
        <p class="plan-card__title">{facts.title}</p>
        <p class="plan-card__counts">{facts.counts}</p>
        <p class="plan-card__date">{facts.lastChanged}</p>
        {!facts.empty && (
          <button type="button" class="button button--quiet" onClick={onSave}>
            Save this one as a file
          </button>
        )}
      </div>
      <button type="button" class="button plan-card__choose" data-autofocus={first ? '' : undefined} onClick={onChoose}>
        {choose}
      </button>
    </section>
  );
}
