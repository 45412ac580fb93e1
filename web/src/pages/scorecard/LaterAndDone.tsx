// Goals set aside in Later, which can come back while there is room, and finished goals.
import { useApp } from '../../app/app-context';
import { memo } from 'preact/compat';
import type { ScorecardView } from '../../core/protocol';
import { ViewFace } from '../../displays';

type Props = Pick<ScorecardView, 'later' | 'laterCount' | 'fullLine' | 'full' | 'done' | 'doneCount'>;

export const LaterAndDone = memo(function LaterAndDone(view: Props) {
  const { store } = useApp();
  return (
    <>
      {view.later.length > 0 && (
        <section class="sc-card" aria-labelledby="sc-later-title">
          <div class="sc-card__head">
            <h2 id="sc-later-title">Later</h2>
            <span class="sc-small">{view.laterCount}</span>
          </div>
          {view.fullLine && <p class="sc-quiet">{view.fullLine}</p>}
          <ul class="sc-list">
            {view.later.map((goal) => (
              <li key={goal.goalId} class="sc-other">
                <ViewFace view={goal.reading.view} size={30} />
                <span class="sc-row__words">
                  <span class="sc-row__name">{goal.name}</span>
                  <span class="sc-small">{goal.line}</span>
                </span>
                <button
                  type="button"
                  class="sc-quiet-button"
                  aria-label={goal.makeActive}
                  disabled={view.full}
                  onClick={() => store.setGoalState(goal.goalId, 'active')}
                >
                  Make active
                </button>
              </li>
            ))}
          </ul>
        </section>
      )}
      {view.done.length > 0 && (
        <section class="sc-card" aria-labelledby="sc-done-title">
          <div class="sc-card__head">
            <h2 id="sc-done-title">Done</h2>
            <span class="sc-small">{view.doneCount}</span>
          </div>
          <ul class="sc-list">
            {view.done.map((goal) => (
              <li key={goal.goalId} class="sc-other">
                <ViewFace view={goal.reading.view} size={30} />
                <span class="sc-row__words">
                  <span class="sc-row__name">{goal.name}</span>
                  <span class="sc-small">{goal.line}</span>
                </span>
                <span class="sc-chip">Done</span>
              </li>
            ))}
          </ul>
        </section>
      )}
    </>
  );
});
