// The borrow step of a getting-started flow: the scorecard's three example
// people (open one at a time), the open person's six goals to rate and keep,
// and the person's own goal lines to turn into goals. The flow holds the
// picks and the people opened; this step only shows them and reports touches.
//
// Props:
// - scorecardId: the scorecard being set up
// - picks: the flow's picks by key
// - opened: the ids of the example people opened so far, in order
// - openId: the example person open now, or null
// - onTouch(key, changes, create): a rating or Keep pressed; `create` is the
//   pick to put in place when the flow holds none under the key, or holds an
//   own pick whose line differs from it (`touchPick` applies this)
// - onOpen(id): a person pressed; the flow opens it and adds it to `opened`
// - onWriteLines (optional): goes to the goal lines; the empty state offers
//   it only when given
import { Fragment } from 'preact';
import { PenLine, Sparkles } from 'lucide-preact';
import { useId, useState } from 'preact/hooks';
import { useApp } from '../../app/app-context';
import { usePageView } from '../../app/use-page-view';
import { ViewError } from '../../app/ViewError';
import type { BorrowView, GoalPick, GoalPicks, PickChanges, ScorecardId } from '../../core/protocol';
import { GoalCard } from './GoalCard';
import './borrow.css';

export type BorrowStepProps = {
  scorecardId: ScorecardId;
  picks: GoalPicks;
  opened: string[];
  openId: string | null;
  onTouch: (key: string, changes: PickChanges, create: GoalPick | null) => void;
  onOpen: (id: string) => void;
  onWriteLines?: () => void;
};

export function BorrowStep({ scorecardId, picks, opened, openId, onTouch, onOpen, onWriteLines }: BorrowStepProps) {
  // The lines whose last turning failed: shown until turned, or the page leaves the step.
  const [failed, setFailed] = useState<string[]>([]);
  const view = usePageView('borrowStep', { scorecardId, picks, opened, openId, failedLines: failed });
  if (!view.ok) return <ViewError what="Borrow goals" error={view.error} />;
  const mark = (lineId: string, failedNow: boolean) =>
    setFailed((lines) => (failedNow ? [...new Set([...lines, lineId])] : lines.filter((id) => id !== lineId)));
  return (
    <div class="borrow">
      <People view={view.value} onOpen={onOpen} />
      {view.value.open && <OpenPerson view={view.value} onTouch={onTouch} />}
      <OwnLines view={view.value} scorecardId={scorecardId} onTouch={onTouch} onWriteLines={onWriteLines} mark={mark} />
    </div>
  );
}

function People({ view, onOpen }: { view: BorrowView; onOpen: (id: string) => void }) {
  const headingId = useId();
  return (
    <section class="borrow-people" aria-labelledby={headingId}>
      <h3 id={headingId} class="visually-hidden">
        {view.words.hiddenHeading}
      </h3>
      <div role="group" aria-label={view.words.groupLabel} class="borrow-people__list">
        {view.people.map((person) => (
          <Fragment key={person.id}>
          <button
            type="button"
            class={`borrow-person${person.open ? ' is-open' : ''}`}
            aria-pressed={person.open ? 'true' : 'false'}
            aria-describedby={`${headingId}-${person.id}`}
            onClick={() => onOpen(person.id)}
          >
            <span class="borrow-person__avatar" aria-hidden="true">
              {person.letter}
            </span>
            {/* The name is the button's name, from its content; the rest is read as its description. */}
            <span class="borrow-person__words">
              <span class="borrow-person__name">{person.name}</span>
              <span class="borrow-person__blurb" aria-hidden="true">{person.blurb}</span>
              <span class="borrow-person__flags" aria-hidden="true">
                {person.suggested && (
                  <strong class="chip borrow-flag borrow-flag--suggested">
                    <Sparkles size={14} aria-hidden="true" /> {view.words.suggested}
                  </strong>
                )}
                {person.keptText && <span class="chip borrow-flag">{person.keptText}</span>}
                {person.seen && <span class="chip borrow-flag borrow-flag--seen">{view.words.seen}</span>}
              </span>
            </span>
          </button>
          <span id={`${headingId}-${person.id}`} class="visually-hidden">
            {person.description}
          </span>
          </Fragment>
        ))}
      </div>
    </section>
  );
}

function OpenPerson({ view, onTouch }: { view: BorrowView; onTouch: BorrowStepProps['onTouch'] }) {
  const open = view.open!;
  return (
    <section class="borrow-open" aria-labelledby="borrow-open-heading">
      <h3 id="borrow-open-heading">{open.heading}</h3>
      <p class="quiet">{open.line}</p>
      {open.matches.length > 0 && (
        <p class="borrow-open__matches">
          <Sparkles size={16} aria-hidden="true" /> {view.words.matchesLead}
          <strong>{open.matches.join(', ')}</strong>
        </p>
      )}
      <div class="borrow-cards">
        {open.cards.map((card) => (
          <GoalCard key={card.pick.key} card={card} words={view.words} onTouch={onTouch} />
        ))}
      </div>
    </section>
  );
}

type OwnProps = {
  view: BorrowView;
  scorecardId: ScorecardId;
  onTouch: BorrowStepProps['onTouch'];
  onWriteLines?: () => void;
  mark: (lineId: string, failed: boolean) => void;
};

function OwnLines({ view, scorecardId, onTouch, onWriteLines, mark }: OwnProps) {
  const { core } = useApp();
  const { own, words } = view;
  const turn = (lineId: string) => {
    const answer = core.call('turnGoalLine', { scorecardId, lineId, seq: view.nextSeq });
    const pick = answer.ok ? answer.value.pick : null;
    mark(lineId, !pick);
    if (pick) onTouch(pick.key, {}, pick);
  };
  return (
    <section class="borrow-own" aria-labelledby="borrow-own-heading">
      <h3 id="borrow-own-heading">{words.ownHeading}</h3>
      <p class="quiet">{own.line}</p>
      {own.empty && (
        <div class="borrow-empty">
          <p>
            <strong>{words.emptyTitle}</strong>
          </p>
          <p class="quiet">{words.emptyText}</p>
          {onWriteLines && (
            <button type="button" class="button button--small borrow-soft" onClick={onWriteLines}>
              <PenLine size={16} aria-hidden="true" /> {words.writeLines}
            </button>
          )}
        </div>
      )}
      {own.rows.length > 0 && (
        <ul class="borrow-lines">
          {own.rows.map((row) => (
            <li key={row.lineId} class="borrow-line">
              <span class="borrow-line__words">
                <span class="borrow-line__text">{row.text}</span>
                <span class="borrow-line__term">{row.term}</span>
              </span>
              <button type="button" class="button button--small" onClick={() => turn(row.lineId)}>
                <Sparkles size={16} aria-hidden="true" /> {words.turn}
              </button>
              {row.error && <p class="borrow-line__error">{row.error}</p>}
            </li>
          ))}
        </ul>
      )}
      {own.cards.length > 0 && (
        <div class="borrow-cards">
          {own.cards.map((card) => (
            <GoalCard key={card.pick.key} card={card} words={words} onTouch={onTouch} />
          ))}
        </div>
      )}
    </section>
  );
}
