// The goal page's dialogs, one open at a time: goal settings, move the date,
// a measure (to add or change), a Me Action (to add or change).
import type { GoalFoundView } from '../../core/protocol';
import { MeasureDialog } from '../measure/MeasureDialog';
import { GoalSettingsDialog } from './GoalSettingsDialog';
import { MeActionDialog } from './MeActionDialog';
import { MoveDateDialog } from './MoveDateDialog';

export type GoalDialog =
  | null
  | { kind: 'settings' }
  | { kind: 'moveDate' }
  | { kind: 'measure'; measureId?: string; title?: string }
  | { kind: 'action'; actionId?: string };

type Props = { goal: GoalFoundView; dialog: GoalDialog; onClose: () => void };

export function GoalDialogs({ goal, dialog, onClose }: Props) {
  if (dialog === null) return null;
  switch (dialog.kind) {
    case 'settings':
      return <GoalSettingsDialog goal={goal} onClose={onClose} />;
    case 'moveDate':
      return <MoveDateDialog goal={goal} onClose={onClose} />;
    case 'measure':
      return <MeasureDialog goalId={goal.goalId} measureId={dialog.measureId} title={dialog.title} onClose={onClose} />;
    case 'action':
      return <MeActionDialog goal={goal} actionId={dialog.actionId} onClose={onClose} />;
  }
}
