// The review's last step: the vital few, to add as Me Dos. The page keeps
// which are ticked; the store decides how the proposal is answered.
import { useState } from 'preact/hooks';
import { Check } from 'lucide-preact';
import { useApp } from '../../app/app-context';
import { Face } from '../../app/Face';
import type { ReviewView } from '../../core/protocol';
import { CheckButton } from '../../controls/CheckButton';
import { TermLabel } from '../../controls/TermLabel';

export function NextWeek({ review }: { review: ReviewView }) {
  const { store } = useApp();
  const { steps, fresh, addLabels, proposalId } = review.next;
  // Unticked items; every new step starts ticked.
  const [unticked, setUnticked] = useState<readonly string[]>([]);
  if (steps.length === 0)
    return (
      <div class="tile review__nothing">
        <Check size={28} aria-hidden="true" class="review__tick" />
        <p>
          <strong>No steps to add this week.</strong>
        </p>
        <p class="quiet">Your goals already have what they need in your Me Dos.</p>
      </div>
    );
  const ticked = steps.filter((step) => !step.inMeDos && !unticked.includes(step.item));
  const add = () => {
    const taken = store.takeVitalFew(proposalId, ticked.map((step) => step.change), fresh);
    if (!taken.ok) store.toast(taken.error);
    else if (taken.value.added > 0) store.toast(taken.value.toast, 'good');
    setUnticked([]);
  };
  return (
    <>
      <ul class="review__rows" aria-label="The vital few">
        {steps.map((step) => (
          <li key={step.item} class="tile review__row">
            {step.inMeDos ? (
              <Check size={28} aria-label="In my Me Dos" class="review__tick" />
            ) : (
              <CheckButton
                checked={!unticked.includes(step.item)}
                label={`Add as a Me Do: ${step.item}`}
                onChange={(on) =>
                  setUnticked((list) => (on ? list.filter((item) => item !== step.item) : [...list, step.item]))
                }
              />
            )}
            <div class="review__row-words">
              <strong>{step.item}</strong>
              {step.goalLine && (
                <span class="review__for">
                  <Face face={step.face} size={20} title="" /> {step.goalLine}
                </span>
              )}
              {step.motivation && (
                <span>
                  <TermLabel term="why" /> {step.motivation}
                </span>
              )}
            </div>
            {step.inMeDos && <span class="chip chip--strong">In my Me Dos</span>}
          </li>
        ))}
      </ul>
      {fresh > 0 ? (
        <button type="button" class="button button--primary" disabled={ticked.length === 0} onClick={add}>
          {addLabels[ticked.length] ?? addLabels[0]}
        </button>
      ) : (
        <p class="quiet">All of these are in your Me Dos. They will be waiting in To Do for Me.</p>
      )}
    </>
  );
}
