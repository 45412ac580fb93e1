// A question the user must answer before saving goes on: which of two plans
// to keep. It cannot be dismissed without choosing.
import { useEffect, useRef } from 'preact/hooks';
import type { ChoiceReason, PendingChoice } from '../storage/boot-state';
import type { Saving } from '../storage/saving';
import { PlanCard } from './PlanCard';

type ChoiceText = { title: string; body: string; otherLabel: string; hereLabel: string; otherButton: string; hereButton: string };

const texts: Record<ChoiceReason, ChoiceText> = {
  startNew: {
    title: 'You already have a saved plan',
    body: 'A new plan replaces it once the new plan has something in it. Save your plan as a file first if you want to keep a copy.',
    otherLabel: 'My saved plan',
    hereLabel: 'A new plan',
    otherButton: 'Go back to my saved plan',
    hereButton: 'Start a new plan',
  },
  seed: {
    title: 'This file came with a plan',
    body: 'The plan this file was downloaded with is different from the plan already kept in this browser. Choose which to use here.',
    otherLabel: 'The downloaded plan',
    hereLabel: 'Already in this browser',
    otherButton: 'Use the downloaded plan',
    hereButton: 'Keep the plan in this browser',
  },
};

export function ChoiceDialog({ choice, saving }: { choice: PendingChoice; saving: Saving }) {
  const text = texts[choice.reason];
  const dialog = useRef<HTMLDivElement>(null);

  useEffect(() => {
    dialog.current?.querySelector<HTMLButtonElement>('.plan-card__choose')?.focus();
  }, [choice]);

  return (
    <div class="dialog-backdrop">
      <div
        ref={dialog}
        class="dialog choice-dialog"
        role="alertdialog"
        aria-modal="true"
        aria-labelledby="choice-title"
        aria-describedby="choice-body"
      >
        <h2 id="choice-title">{text.title}</h2>
        <p id="choice-body">{text.body}</p>
        <div class="choice-dialog__cards">
          <PlanCard
            label={text.otherLabel}
            card={choice.otherCard}
            choose={text.otherButton}
            onChoose={() => choice.pick('other')}
            onSave={() => void saving.exportPlanFile(choice.other, 'lumaro-other-plan.json')}
          />
          <PlanCard
            label={text.hereLabel}
            card={choice.hereCard}
            choose={text.hereButton}
            onChoose={() => choice.pick('here')}
            onSave={() => void saving.exportPlanFile(choice.here, 'lumaro-this-plan.json')}
          />
        </div>
      </div>
    </div>
  );
}
