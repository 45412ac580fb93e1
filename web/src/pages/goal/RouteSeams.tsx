// Where a goal goes next: "Time to evaluate" when its time is up, else
// "Adjust the route" when it is slipping, behind, or Ovrin proposes a course
// correction. The core says which shows and every word of it (`evaluate`,
// `adjust`); the page only asks the store and opens the goal page's forms.
import { ClipboardCheck, Route, Sparkles } from 'lucide-preact';
import { useApp } from '../../app/app-context';
import { Face } from '../../app/Face';
import type { GoalAdjust, GoalEvaluate, GoalFoundView } from '../../core/protocol';
import { dismissProposal, staleToast } from '../approvals/decide';
import type { GoalActions } from './GoalPage';

type Props = { goal: GoalFoundView; actions: GoalActions };

export function RouteSeam({ goal, actions }: Props) {
  if (goal.evaluate) return <TimeToEvaluate goal={goal} evaluate={goal.evaluate} actions={actions} />;
  if (goal.adjust) return <AdjustTheRoute goal={goal} adjust={goal.adjust} actions={actions} />;
  return null;
}

function TimeToEvaluate({ goal, evaluate, actions }: Props & { evaluate: GoalEvaluate }) {
  const { store } = useApp();
  const gotThere = () => {
    const done = store.finishGoal(goal.goalId);
    if (!done.ok) store.toast(done.error);
    else if (done.value) store.toast(evaluate.doneToast, 'good');
  };
  const setAside = () => {
    const done = store.setGoalState(goal.goalId, 'later');
    if (!done.ok) store.toast(done.error);
    else store.toast('Set aside for later');
  };
  return (
    <section class="goal-card route-card" aria-labelledby="goal-evaluate-title" data-testid="time-to-evaluate">
      <h2 id="goal-evaluate-title" class="goal-card__title route-card__title">
        <ClipboardCheck size={20} aria-hidden="true" /> Time to evaluate
      </h2>
      <div class="route-card__summary">
        {evaluate.average !== null && <Face face={evaluate.face} size={40} title="" />}
        <p>{evaluate.text}</p>
      </div>
      {evaluate.lines.length > 0 && (
        <ul class="route-card__lines" aria-label="Each way to know, against its target">
          {evaluate.lines.map((line) => (
            <li key={line}>{line}</li>
          ))}
        </ul>
      )}
      <div class="route-card__choices">
        <Choice label="I got there" line="Mark it done. It leaves your score, and you keep its check-ins and its story." onClick={gotThere} />
        <Choice label="Give it more time" line="Set a new end date and keep going from here." onClick={actions.moveDate} />
        <Choice label="Set it aside" line="Move it to Later. It stays in your plan and can come back any time." onClick={setAside} />
      </div>
    </section>
  );
}

function AdjustTheRoute({ goal, adjust, actions }: Props & { adjust: GoalAdjust }) {
  const { store } = useApp();
  const proposalId = adjust.proposalId;
  const approve = (option: GoalAdjust['options'][number]) => {
    if (!proposalId) return;
    const decided = store.decideProposal(proposalId, option.id);
    if (!decided.ok) store.toast(decided.error);
    else if (decided.value === 'stale') store.toast(staleToast);
    else if (decided.value === 'approved') store.toast(option.toast, 'good');
  };
  const choose = (action: GoalAdjust['choices'][number]['action']) => {
    if (action === 'action') actions.addAction();
    else if (action === 'moveDate') actions.moveDate();
    else if (goal.lowerTargetMeasureId) actions.lowerTarget(goal.lowerTargetMeasureId);
  };
  return (
    <section class="goal-card route-card" aria-labelledby="goal-adjust-title" data-testid="adjust-the-route">
      <h2 id="goal-adjust-title" class="goal-card__title route-card__title">
        <Route size={20} aria-hidden="true" /> Adjust the route
      </h2>
      <p>{adjust.text}</p>
      {proposalId ? (
        <>
          <span class="chip chip--strong route-card__chip">
            <Sparkles size={16} aria-hidden="true" /> Ovrin proposes
          </span>
          <ul class="route-card__options">
            {adjust.options.map((option) => (
              <li key={option.id} class="route-card__option">
                <span>
                  <strong>{option.label}</strong>
                  {option.description && <span class="route-card__line">{option.description}</span>}
                </span>
                <button type="button" class="button button--small" aria-label={option.approveSpoken} onClick={() => approve(option)}>
                  Approve
                </button>
              </li>
            ))}
          </ul>
          <p class="quiet">Nothing changes until you approve one.</p>
          <button type="button" class="button button--quiet route-card__dismiss" onClick={() => dismissProposal(store, proposalId, 'Dismissed')}>
            Dismiss
          </button>
        </>
      ) : (
        <div class="route-card__choices">
          {adjust.choices.map((choice) => (
            <Choice key={choice.action} label={choice.label} line={choice.line} onClick={() => choose(choice.action)} />
          ))}
        </div>
      )}
    </section>
  );
}

function Choice({ label, line, onClick }: { label: string; line: string; onClick: () => void }) {
  return (
    <button type="button" class="route-card__choice" onClick={onClick}>
      <strong>{label}</strong>
      <span class="route-card__line">{line}</span>
    </button>
  );
}
