/**
 * The measure dialog of the goal page: adds a way to know to a goal, or
 * changes one, through the store.
 *
 *   {open && <MeasureDialog goalId={goal.id} measureId={id} onClose={() => setOpen(false)} />}
 *
 * Props:
 * - `goalId`: the goal the measure belongs to.
 * - `measureId` (optional): the measure to change; without it the dialog adds one.
 * - `title` (optional): the heading; the core's ("Edit how I'll know", "Add
 *   another way to know") when absent.
 * - `onClose`: called after a save or a removal, and on Cancel, Escape or the close button.
 *
 * Whether the measure may be removed, and the words, are the core's
 * (`measureDialog`); the draft's problems and its conversion too.
 */
import { useState } from 'preact/hooks';
import { useApp } from '../../app/app-context';
import { usePageView } from '../../app/use-page-view';
import { ViewError } from '../../app/ViewError';
import { ConfirmButton } from '../../controls/ConfirmButton';
import type { MeasureDialogView, MeasureDraft } from '../../core/protocol';
import { Dialog } from '../../frame/Dialog';
import { MeasureForm } from './MeasureForm';
import { useMeasureFormFacts } from './use-measure-form';

export type MeasureDialogProps = { goalId: string; measureId?: string; title?: string; onClose: () => void };

export function MeasureDialog({ goalId, measureId, title, onClose }: MeasureDialogProps) {
  // Asked once: the dialog edits the measure as it was when it opened.
  const view = usePageView('measureDialog', measureId === undefined ? { goalId } : { goalId, measureId }, { followPlan: false });
  if (!view.ok) {
    return (
      <Dialog title={title ?? 'How I will know'} onClose={onClose}>
        <ViewError what="this way to know" error={view.error} />
      </Dialog>
    );
  }
  return <MeasureDialogOf view={view.value} goalId={goalId} measureId={measureId} title={title} onClose={onClose} />;
}

type OfProps = MeasureDialogProps & { view: MeasureDialogView };

function MeasureDialogOf({ view, goalId, measureId, title, onClose }: OfProps) {
  const { core, store } = useApp();
  const [draft, setDraft] = useState<MeasureDraft>(view.draft);
  const [tried, setTried] = useState(false);
  const [problem, setProblem] = useState<string | null>(null);
  const facts = useMeasureFormFacts(draft, view.endDate);

  const save = () => {
    setTried(true);
    if (facts.problemCount > 0) return;
    const spec = core.call('measureOfDraft', { draft });
    if (!spec.ok || spec.value.target === null) {
      setProblem(spec.ok ? 'The target is not a number yet.' : spec.error);
      return;
    }
    const measure = { ...spec.value, target: spec.value.target };
    const answer =
      measureId === undefined
        ? store.addMeasure(goalId, measure)
        : // Kind and role never change here; a start the measure no longer uses is cleared.
          store.updateMeasure(measureId, {
            label: measure.label,
            unit: measure.unit,
            period: measure.period,
            target: measure.target,
            start: measure.start ?? null,
          });
    if (!answer.ok) {
      setProblem(answer.error);
      return;
    }
    store.toast(view.savedToast, 'good');
    onClose();
  };

  const remove = () => {
    if (measureId === undefined) return;
    const answer = store.removeMeasure(measureId);
    if (!answer.ok) {
      setProblem(answer.error);
      return;
    }
    store.toast('Removed', 'plain', { undo: true });
    onClose();
  };

  return (
    <Dialog
      title={title ?? view.title}
      sub={view.sub}
      onClose={onClose}
      class="measure-dialog"
      footer={
        <div class="measure-dialog__foot">
          {!view.adding && view.removable && (
            <ConfirmButton label="Remove" confirmLabel="Remove it and its check-ins" onConfirm={remove} />
          )}
          <span class="measure-dialog__gap" />
          <button type="button" class="button" onClick={onClose}>
            Cancel
          </button>
          <button type="button" class="button button--primary" onClick={save}>
            {view.saveLabel}
          </button>
        </div>
      }
    >
      <MeasureForm value={draft} onChange={setDraft} showErrors={tried} endDate={view.endDate} lockKind={view.lockKind} facts={facts} />
      {view.changeHint && <p class="measure-form__hint">{view.changeHint}</p>}
      {view.keepReason && <p class="measure-dialog__keep">{view.keepReason}</p>}
      {problem && (
        <p class="field-problem" role="alert">
          {problem}
        </p>
      )}
    </Dialog>
  );
}
