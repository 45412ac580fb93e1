// Where the measure dialog opens from the goal page: to add a way to know, to
// change one, or titled "Lower my target" from Adjust the route. The measure
// dialog itself is built with the new-goal page and is not on this branch yet,
// so this placeholder says so and closes; it takes the dialog's place when it
// lands.
import { Dialog } from '../../frame/Dialog';
import type { GoalFoundView } from '../../core/protocol';

type Props = { goal: GoalFoundView; measureId?: string; title?: string; onClose: () => void };

export function MeasureDialogSlot({ goal, measureId, title, onClose }: Props) {
  const label = goal.progress.charts.find((chart) => chart.measureId === measureId)?.label;
  return (
    <Dialog
      title={title ?? (label ? `Change ${label}` : 'Add a way to know')}
      sub={goal.name}
      onClose={onClose}
      footer={
        <button type="button" class="button" onClick={onClose}>
          Close
        </button>
      }
    >
      <p data-testid="measure-dialog-placeholder">Ways to know are added and changed here soon.</p>
    </Dialog>
  );
}
