// A goal without a way to know yet: it cannot be scored until it has one.
import type { GoalActions } from './GoalPage';

export function NoWayToKnow({ actions }: { actions: GoalActions }) {
  return (
    <section class="goal-card goal-empty" aria-labelledby="goal-no-way-title">
      <h2 id="goal-no-way-title" class="goal-card__title">
        This goal has no way to know yet
      </h2>
      <p>If it cannot be measured, it is not yet a goal. Add a number to count and a target to aim for.</p>
      <button type="button" class="button button--primary" onClick={actions.addMeasure}>
        Add a way to know
      </button>
    </section>
  );
}
