// A question the user must answer before saving goes on: which of two plans
// to keep. It cannot be dismissed without choosing.
import { Dialog } from '../frame/Dialog';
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
  // The app's one dialog frame (a bottom sheet on a phone), without a close
  // action: Escape and a press beside it leave the question open.
  return (
    <Dialog title={text.title} sub={text.body} role="alertdialog" class="choice-dialog" wide>
      <div class="choice-dialog__cards">
        <PlanCard
          label={text.otherLabel}
          card={choice.otherCard}
          choose={text.otherButton}
          first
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
    </Dialog>
  );
}
