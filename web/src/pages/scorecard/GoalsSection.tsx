// The ranked goals: drag a row by its handle (it starts after 6 pixels and
// moves only up and down inside the list), use the arrow buttons, or the
// keyboard on the handle (space or enter picks up and drops, the arrows move,
// escape cancels), with spoken instructions and announcements. The new order
// goes to the store's reordering; the ranks and the score come back from the core.
import { ArrowDown, ArrowUp, GripVertical, NotebookPen, Plus } from 'lucide-preact';
import { memo } from 'preact/compat';
import { useCallback, useMemo } from 'preact/hooks';
import { useApp } from '../../app/app-context';
import { useLatest } from '../../app/use-latest';
import type { ScorecardGoalRow, ScorecardView } from '../../core/protocol';
import { DaysLeftRing, PointsChip, Ring, TrendArrow, useViewColour, ViewBadge, ViewFace } from '../../displays';
import { movedOrder } from './ranking';
import { SortableRanking, useRankedRow } from './SortableRanking';

export function GoalsSection({ view }: { view: ScorecardView }) {
  const { store } = useApp();
  const ids = useMemo(() => view.goals.map((goal) => goal.goalId), [view.goals]);
  const names = useMemo(() => new Map(view.goals.map((goal) => [goal.goalId, goal.name])), [view.goals]);
  // One function for every row, reading the order as it stands when pressed,
  // so a row that reads as before is not drawn again after a move.
  const order = useLatest(ids);
  const scorecardId = view.id;
  const move = useCallback(
    (from: number, to: number) => {
      const moved = movedOrder(order.current, from, to);
      if (moved && store.reorderGoals(scorecardId, moved).ok) store.toast('Goals reordered', 'plain', { undo: true });
    },
    [store, scorecardId],
  );

  return (
    <section class="sc-card sc-goals" aria-labelledby="sc-goals-title">
      <div class="sc-card__head">
        <h2 id="sc-goals-title">{view.goalsTitle}</h2>
        <span class="sc-small">{view.goalsCount}</span>
      </div>
      {view.onlyAlso ? (
        <>
          <p class="sc-quiet">{view.onlyAlso}</p>
          <button type="button" class="sc-button" onClick={() => store.navigate('newGoal', view.id)}>
            <Plus size={16} aria-hidden="true" /> {view.addFirst}
          </button>
        </>
      ) : (
        <>
          {view.hint && <p class="sc-quiet">{view.hint}</p>}
          <SortableRanking ids={ids} names={names} announce={view.announce} onMove={move} listClass="sc-ranked">
            {view.goals.map((goal, index) => (
              <RankedRow key={goal.goalId} goal={goal} index={index} last={index === view.goals.length - 1} onMove={move} />
            ))}
          </SortableRanking>
        </>
      )}
    </section>
  );
}

type RowProps = { goal: ScorecardGoalRow; index: number; last: boolean; onMove: (from: number, to: number) => void };

/** The row as the ranking moves it: its place and its handle; what it shows is drawn apart. */
function RankedRow(props: RowProps) {
  const { goal } = props;
  const { rowRef, rowStyle, lifted, handle } = useRankedRow(goal.goalId);
  return (
    <li
      ref={rowRef}
      class={`sc-row${lifted ? ' is-lifted' : ''}`}
      data-goal={goal.goalId}
      style={rowStyle}
    >
      <button
        type="button"
        class="sc-handle"
        {...handle}
        aria-label={goal.dragLabel}
      >
        <Grip />
      </button>
      <RowContent {...props} />
    </li>
  );
}

const Grip = memo(function Grip() {
  return <GripVertical size={18} aria-hidden="true" />;
});

// Drawn again only when the goal's row, its place or the function moving it changed.
const RowContent = memo(function RowContent({ goal, index, last, onMove }: RowProps) {
  const { store } = useApp();
  return (
    <>
      <span class="sc-rank" title={goal.rankTitle}>
        Rank {goal.rank}
        <span class="sc-small">{goal.rankOf}</span>
      </span>
      <RowMain
        goalId={goal.goalId}
        reading={goal.reading}
        ring={goal.ring}
        ringLabel={goal.ringLabel}
        area={goal.area}
        name={goal.name}
        target={goal.target}
      />
      <RowStatus reading={goal.reading} status={goal.status} daysLeft={goal.daysLeft} totalDays={goal.totalDays} />
      <span class="sc-row__tools">
        <button
          type="button"
          class="sc-tool"
          aria-label={goal.journalLabel}
          title={goal.journalTitle}
          onClick={() => store.navigate('notes', goal.goalId)}
        >
          <NotebookPen size={16} aria-hidden="true" /> {goal.journal}
        </button>
        <button type="button" class="sc-tool" aria-label={goal.upLabel} disabled={index === 0} onClick={() => onMove(index, index - 1)}>
          <ArrowUp size={16} aria-hidden="true" />
        </button>
        <button type="button" class="sc-tool" aria-label={goal.downLabel} disabled={last} onClick={() => onMove(index, index + 1)}>
          <ArrowDown size={16} aria-hidden="true" />
        </button>
      </span>
    </>
  );
});

type Main = Pick<ScorecardGoalRow, 'goalId' | 'reading' | 'ring' | 'ringLabel' | 'area' | 'name' | 'target'>;

// A move changes a row's rank and its arrows, not what the goal shows: the
// ring, the words and the status are handed over field by field, so the two
// rows that swap places do not draw them again.
const RowMain = memo(function RowMain({ goalId, reading, ring, ringLabel, area, name, target }: Main) {
  const { store } = useApp();
  const colour = useViewColour(reading.view);
  return (
    <button type="button" class="sc-row__main" onClick={() => store.navigate('goal', goalId)}>
      <Ring value={ring} size={56} stroke={5} colour={colour} label={ringLabel}>
        <ViewFace view={reading.view} size={36} />
      </Ring>
      <span class="sc-row__words">
        {area && <span class="sc-small">{area}</span>}
        <span class="sc-row__name">{name}</span>
        <span class="sc-small">{target}</span>
      </span>
    </button>
  );
});

type Status = Pick<ScorecardGoalRow, 'reading' | 'status' | 'daysLeft' | 'totalDays'>;

const RowStatus = memo(function RowStatus({ reading, status, daysLeft, totalDays }: Status) {
  return (
    <>
      <span class="sc-row__status">
        <span>
          <strong>{reading.word}</strong> {reading.view.score !== null && reading.scoreText}
        </span>
        <span class="sc-small">{status}</span>
      </span>
      <span class="sc-row__trend">
        <TrendArrow direction={reading.view.trend} good={reading.view.trend === 'level' ? null : reading.view.trend === 'up'} />
        <PointsChip delta={reading.view.delta} />
      </span>
      <DaysLeftRing daysLeft={daysLeft} totalDays={totalDays} size={58} />
    </>
  );
});

export const AlsoCounts = memo(function AlsoCounts({ alsoIn }: { alsoIn: ScorecardView['alsoIn'] }) {
  const { store } = useApp();
  return (
    <section class="sc-card" aria-labelledby="sc-also-title">
      <h2 id="sc-also-title">Also counts here</h2>
      <p class="sc-quiet">These goals live in another scorecard and count toward this score too, at the lowest rank.</p>
      <ul class="sc-list">
        {alsoIn.map((goal) => (
          <li key={goal.goalId}>
            <button type="button" class="sc-other" onClick={() => store.navigate('goal', goal.goalId)}>
              <ViewFace view={goal.reading.view} size={30} />
              <span class="sc-row__words">
                <span class="sc-row__name">{goal.name}</span>
                <span class="sc-small">{goal.line}</span>
              </span>
              <ViewBadge view={goal.reading.view} showScore />
            </button>
          </li>
        ))}
      </ul>
    </section>
  );
});
