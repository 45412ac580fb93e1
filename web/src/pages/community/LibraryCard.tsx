// One ready-made goal: its target, its area, its name and want, and either
// the press that adds it or the word that it is already in the plan.
import { Check, Plus } from 'lucide-preact';
import { useId } from 'preact/hooks';
import type { CommunityGoal } from '../../core/protocol';

export function LibraryCard({ goal, onAdd }: { goal: CommunityGoal; onAdd: () => void }) {
  const nameId = useId();
  return (
    <li class="library-card tile" data-sc={goal.scorecardId}>
      <div class="library-card__chips">
        <span class="chip library-card__target">{goal.target}</span>
        <span class="chip">{goal.area}</span>
      </div>
      <h4 class="library-card__name" id={nameId}>
        {goal.name}
      </h4>
      <p class="quiet">{goal.want}</p>
      <div class="library-card__foot">
        <span class="quiet library-card__source">From the Lumaro library</span>
        {goal.inPlan ? (
          <span class="chip library-card__in-plan">
            <Check size={14} aria-hidden="true" /> In my plan
          </span>
        ) : (
          <button type="button" class="button button--small button--primary" aria-describedby={nameId} onClick={onAdd}>
            <Plus size={16} aria-hidden="true" /> Add to my plan
          </button>
        )}
      </div>
    </li>
  );
}
