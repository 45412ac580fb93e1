// The goal card's groups other than its ways to know: where the goal lives,
// what it is, how it starts, and when it ends.
import { useId } from 'preact/hooks';
import { SegmentedControl } from '../../controls/SegmentedControl';
import { TermLabel } from '../../controls/TermLabel';
import { useVocabulary } from '../../controls/use-vocabulary';
import type { GoalCard, NewGoalView, ResolvedScorecard, Rhythm, ScorecardId } from '../../core/protocol';

type Edit = (changes: Partial<GoalCard>) => void;

export function WhereItLives({
  card,
  scorecards,
  onScorecard,
  onAlsoIn,
  edit,
}: {
  card: GoalCard;
  scorecards: readonly ResolvedScorecard[];
  onScorecard: (id: ScorecardId) => void;
  onAlsoIn: (id: ScorecardId) => void;
  edit: Edit;
}) {
  const id = useId();
  const home = scorecards.find((s) => s.id === card.scorecardId);
  return (
    <fieldset class="new-goal__group">
      <legend class="new-goal__group-title">Where it lives</legend>
      <div class="new-goal__field">
        <span id={`${id}-scorecard`} class="new-goal__label">
          <TermLabel term="scorecard" />
        </span>
        <div class="chip-row" role="group" aria-labelledby={`${id}-scorecard`}>
          {scorecards.map((s) => (
            <button
              key={s.id}
              type="button"
              class="chip chip--scorecard"
              data-sc={s.id}
              aria-pressed={s.id === card.scorecardId ? 'true' : 'false'}
              onClick={() => onScorecard(s.id)}
            >
              {s.name}
            </button>
          ))}
        </div>
        {home && <p class="new-goal__hint">{home.question}</p>}
      </div>
      <div class="new-goal__field">
        <span id={`${id}-area`} class="new-goal__label">
          <TermLabel term="area" />
        </span>
        <div class="chip-row" role="group" aria-labelledby={`${id}-area`} data-sc={card.scorecardId}>
          {(home?.areas ?? []).map((area) => (
            <button key={area} type="button" class="chip" aria-pressed={area === card.area ? 'true' : 'false'} onClick={() => edit({ area })}>
              {area}
            </button>
          ))}
        </div>
      </div>
      <div class="new-goal__field">
        <span class="new-goal__label" aria-hidden="true">
          Also counts in
        </span>
        <div class="chip-row" role="group" aria-label="Other scorecards this goal also counts in">
          {scorecards
            .filter((s) => s.id !== card.scorecardId)
            .map((s) => (
              <button
                key={s.id}
                type="button"
                class="chip chip--scorecard"
                data-sc={s.id}
                aria-pressed={card.alsoIn.includes(s.id) ? 'true' : 'false'}
                onClick={() => onAlsoIn(s.id)}
              >
                {s.name}
              </button>
            ))}
        </div>
      </div>
    </fieldset>
  );
}

export function WhatItIs({ card, nameProblem, edit }: { card: GoalCard; nameProblem: string | null; edit: Edit }) {
  const id = useId();
  return (
    <fieldset class="new-goal__group">
      <legend class="new-goal__group-title">What it is</legend>
      <div class="new-goal__field">
        <label class="new-goal__label" for={`${id}-name`}>
          <TermLabel term="goal" /> <Needed />
        </label>
        <input
          id={`${id}-name`}
          class="new-goal__input new-goal__input--large"
          type="text"
          maxLength={60}
          value={card.name}
          placeholder={nameProblem ? undefined : 'Get regular exercise'}
          aria-invalid={nameProblem ? 'true' : undefined}
          aria-describedby={nameProblem ? `${id}-name-problem` : undefined}
          onInput={(event) => edit({ name: event.currentTarget.value })}
        />
        {nameProblem && (
          <p id={`${id}-name-problem`} class="field-problem">
            {nameProblem}
          </p>
        )}
      </div>
      <div class="new-goal__field">
        <label class="new-goal__label" for={`${id}-want`}>
          What I want to do
        </label>
        <textarea
          id={`${id}-want`}
          class="new-goal__input"
          rows={2}
          maxLength={240}
          value={card.want}
          placeholder="Go to the gym four times per week"
          onInput={(event) => edit({ want: event.currentTarget.value })}
        />
      </div>
    </fieldset>
  );
}

export function GettingStarted({ card, ideas, edit }: { card: GoalCard; ideas: readonly string[]; edit: Edit }) {
  const id = useId();
  return (
    <fieldset class="new-goal__group">
      <legend class="new-goal__group-title">Getting started</legend>
      <div class="new-goal__field">
        <label class="new-goal__label" for={`${id}-first`}>
          First <TermLabel term="action" />
        </label>
        <input
          id={`${id}-first`}
          class="new-goal__input"
          type="text"
          maxLength={120}
          value={card.firstAction}
          placeholder="One small step, like 30 minutes of cardio"
          onInput={(event) => edit({ firstAction: event.currentTarget.value })}
        />
        {ideas.length > 0 && (
          <div class="chip-row" role="group" aria-label="Ideas for a first Me Action">
            {ideas.map((idea) => (
              <button
                key={idea}
                type="button"
                class="chip"
                aria-pressed={idea === card.firstAction ? 'true' : 'false'}
                onClick={() => edit({ firstAction: idea })}
              >
                {idea}
              </button>
            ))}
          </div>
        )}
      </div>
      <div class="new-goal__field">
        <label class="new-goal__label" for={`${id}-why`}>
          <TermLabel term="why" />
        </label>
        <textarea
          id={`${id}-why`}
          class="new-goal__input"
          rows={2}
          maxLength={240}
          value={card.why}
          placeholder="Why do I want it?"
          aria-describedby={`${id}-why-hint`}
          onInput={(event) => edit({ why: event.currentTarget.value })}
        />
        <p id={`${id}-why-hint`} class="new-goal__hint">
          In your own words. It comes back to you when the goal slips.
        </p>
      </div>
    </fieldset>
  );
}

export function When({ card, view, edit }: { card: GoalCard; view: NewGoalView; edit: Edit }) {
  const id = useId();
  const rhythms = useVocabulary().rhythms;
  return (
    <fieldset class="new-goal__group">
      <legend class="new-goal__group-title">When</legend>
      <div class="new-goal__field">
        <span id={`${id}-evaluate`} class="new-goal__label" aria-hidden="true">
          <TermLabel term="evaluate" />
        </span>
        <div class="chip-row" role="group" aria-label="Evaluate over">
          {view.lengths.map((length) => (
            <button
              key={length.weeks}
              type="button"
              class="chip"
              aria-pressed={length.weeks === card.weeks ? 'true' : 'false'}
              onClick={() => edit({ weeks: length.weeks })}
            >
              {length.label}
            </button>
          ))}
        </div>
        <p class="new-goal__hint">
          Starts today. <strong>Ends {view.endLabel}</strong>
        </p>
      </div>
      <div class="new-goal__field">
        <span class="new-goal__label" aria-hidden="true">
          <TermLabel term="checkin" />
        </span>
        <SegmentedControl<Rhythm>
          label="How often I will check in"
          value={card.rhythm}
          options={rhythms.map((r) => ({ value: r.rhythm, label: r.label }))}
          onChange={(rhythm) => edit({ rhythm })}
        />
      </div>
    </fieldset>
  );
}

/** The mark of a field the card cannot be saved without. */
export function Needed() {
  return <span class="new-goal__needed">needed</span>;
}
