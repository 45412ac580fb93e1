// One proposal as a card: what it is about, why, its goal's or scorecards'
// context, each option that still fits with what it would do, and Approve or
// Dismiss. Every word comes from the core's card view; the card only keeps
// which option is picked and asks the store to decide.
import { memo } from 'preact/compat';
import { useState } from 'preact/hooks';
import { CalendarCheck, CircleCheck, ClipboardCheck, ListChecks, Route, Scale, Sprout } from 'lucide-preact';
import { useApp } from '../../app/app-context';
import { Face } from '../../app/Face';
import type { ProposalCardView, ProposalIcon } from '../../core/protocol';
import { BalanceBars, FaceBadge } from '../../displays';
import { TermLabel } from '../../controls/TermLabel';
import { approveOption, dismissProposal } from './decide';

const icons: Record<ProposalIcon, typeof Route> = {
  clipboardCheck: ClipboardCheck,
  route: Route,
  checklist: ListChecks,
  scales: Scale,
  calendarCheck: CalendarCheck,
  circleCheck: CircleCheck,
  sprout: Sprout,
};

type Props = { card: ProposalCardView; primary?: boolean; level?: 2 | 3 };

export const ProposalCard = memo(function ProposalCard({ card, primary = false, level = 3 }: Props) {
  const { store } = useApp();
  const [pickedId, setPicked] = useState<string | null>(null);
  const picked = card.options.find((option) => option.id === pickedId) ?? card.options[0];
  const Icon = icons[card.icon];
  const Heading = level === 2 ? 'h2' : 'h3';
  const titleId = `proposal-${card.id}-title`;
  return (
    <article class="proposal-card tile" aria-labelledby={titleId} data-kind={card.kind} data-testid="proposal-card">
      <div class="proposal-card__head">
        <span class="chip chip--strong">
          <Icon size={16} aria-hidden="true" />
          {card.kindLabel}
        </span>
        {card.proposed && <span class="quiet">{card.proposed}</span>}
      </div>
      <Heading id={titleId} class="proposal-card__title">
        {card.title}
      </Heading>
      <p>{card.reason}</p>
      {card.goal && (
        <div class="proposal-card__context">
          <FaceBadge score={card.goal.score} showScore />
          <span class="chip">{card.goal.paceText}</span>
          <span class="chip">{card.goal.daysLeftText}</span>
          {card.goal.why && (
            <p class="proposal-card__why">
              <strong>
                <TermLabel term="why" />
              </strong>{' '}
              {card.goal.why}
            </p>
          )}
        </div>
      )}
      {card.balance.length > 0 && (
        <BalanceBars
          items={card.balance.map((item) => ({ scorecardId: item.scorecardId, name: item.name, score: item.score, hue: item.hue }))}
        />
      )}
      {picked && picked.steps.length > 0 && (
        <ul class="proposal-card__steps">
          {picked.steps.map((step) => (
            <li key={step.item}>
              <Face face={step.face} size={24} title="" />
              <span>
                <strong>{step.item}</strong>
                {step.goalLine && <span class="quiet"> {step.goalLine}</span>}
              </span>
            </li>
          ))}
        </ul>
      )}
      {card.choose ? (
        <fieldset class="proposal-card__choices">
          <legend>Choose one</legend>
          {card.options.map((option) => (
            <label key={option.id} class="proposal-card__choice">
              <input
                type="radio"
                name={`proposal-${card.id}`}
                value={option.id}
                checked={option.id === picked?.id}
                onChange={() => setPicked(option.id)}
              />
              <span>
                <strong>{option.label}</strong>
                {option.suggested && <span class="chip chip--small">Suggested</span>}
                <small class="proposal-card__effect">{option.effect}</small>
              </span>
            </label>
          ))}
        </fieldset>
      ) : picked ? (
        <p class="proposal-card__effect">
          {card.ifYouApprove && <strong>If you approve </strong>}
          {picked.effect}
        </p>
      ) : (
        <p class="proposal-card__stale" role="note">
          This proposal no longer fits your plan, so there is nothing to approve. You can dismiss it.
        </p>
      )}
      <div class="proposal-card__foot">
        {picked && (
          <button
            type="button"
            class={`button${primary ? ' button--primary' : ''}`}
            onClick={() => approveOption(store, card, picked)}
          >
            {card.approveLabel}
          </button>
        )}
        <button type="button" class="button button--quiet" onClick={() => dismissProposal(store, card.id)}>
          Dismiss
        </button>
      </div>
    </article>
  );
});
