// The top of the goal page: where the goal lives, its name with the page's
// main buttons, and the notice of a goal that is not active.
import { ChevronLeft } from 'lucide-preact';
import { TermLabel } from '../../controls/TermLabel';
import type { GoalFoundView } from '../../core/protocol';
import type { GoalActions } from './GoalPage';

type Props = { goal: GoalFoundView; actions: GoalActions };

/** The scorecard, area, rank and "Also in" chips. */
export function WhereItLives({ goal, actions, back }: Props & { back: boolean }) {
  const { where } = goal;
  return (
    <nav class="goal-where" aria-label="Where this goal lives">
      <button
        type="button"
        class={back ? 'goal-back' : 'chip chip--scorecard'}
        data-scorecard={where.scorecardId}
        onClick={() => actions.openScorecard(goal)}
      >
        {back && <ChevronLeft size={18} aria-hidden="true" />}
        {where.scorecardName}
      </button>
      {where.area && <span class="goal-chip">{where.area}</span>}
      {where.rank && (
        <span class="goal-chip">
          <TermLabel term="rank" /> {where.rank}
        </span>
      )}
      {where.alsoIn.map((chip) => (
        <span key={chip.id} class="goal-chip" data-scorecard={chip.id}>
          {chip.text}
        </span>
      ))}
    </nav>
  );
}

/** For a goal in Later or done: what that means, and "Make active". */
export function InactiveNotice({ goal, actions, refused, phone }: Props & { refused: boolean; phone: boolean }) {
  const { notice } = goal;
  if (!notice) return null;
  return (
    <div class="goal-notice" role="status">
      <p>
        {phone ? notice.phone : notice.desk}
        {refused && notice.refused}
      </p>
      <button type="button" class="button button--small" onClick={() => actions.makeActive(goal)}>
        Make active
      </button>
    </div>
  );
}
