// One goal the person may keep: its area, name, what it asks and how it is
// measured, "How much does this fit me?" and Keep. Every word comes from the
// core's card; a press touches the pick (creating it on the first touch).
import { Check, Plus, Sparkles } from 'lucide-preact';
import { useId } from 'preact/hooks';
import { FacePicker } from '../../controls/FacePicker';
import { TermLabel } from '../../controls/TermLabel';
import type { BorrowCard, BorrowWords, GoalPick, PickChanges } from '../../core/protocol';

type Props = {
  card: BorrowCard;
  words: BorrowWords;
  onTouch: (key: string, changes: PickChanges, create: GoalPick | null) => void;
};

export function GoalCard({ card, words, onTouch }: Props) {
  const headingId = useId();
  const touch = (changes: PickChanges) => onTouch(card.pick.key, changes, card.touched ? null : card.pick);
  return (
    <article class={`borrow-card${card.kept ? ' is-kept' : ''}`} aria-labelledby={headingId} data-pick={card.pick.key}>
      {card.area && <span class="chip borrow-card__area">{card.area}</span>}
      <h4 id={headingId} class="borrow-card__name">
        {card.name}
      </h4>
      {card.caption && (
        <p class="borrow-card__caption">
          <Sparkles size={14} aria-hidden="true" /> {card.caption}
        </p>
      )}
      <dl class="borrow-card__facts">
        <div>
          <dt>{words.wantLabel}</dt>
          <dd>{card.want}</dd>
        </div>
        <div>
          <dt>
            <TermLabel term="measure" />
          </dt>
          <dd>{card.measure}</dd>
        </div>
        <div>
          <dt>
            <TermLabel term="evaluate" />
          </dt>
          <dd>{card.evaluate}</dd>
        </div>
      </dl>
      <div class="borrow-card__foot">
        <p class="borrow-card__question" aria-hidden="true">
          {words.fitQuestion}
        </p>
        <FacePicker
          value={card.pick.rating ?? null}
          onChange={(rating) => touch({ rating })}
          label={card.fitLabel}
          size={28}
          words={words.fitWords}
        />
        <button
          type="button"
          class={`button button--small borrow-card__keep${card.kept ? ' button--primary' : ''}`}
          aria-pressed={card.kept ? 'true' : 'false'}
          onClick={() => touch({ kept: !card.pick.kept })}
        >
          {card.kept ? <Check size={16} aria-hidden="true" /> : <Plus size={16} aria-hidden="true" />} {card.keep}
        </button>
      </div>
    </article>
  );
}
