// Bringing a plan in: the file picker, what the chosen file holds, and the
// replacement once confirmed. Reading a file never changes the plan; every
// message for a file that cannot be used comes from the core.
import { FileUp } from 'lucide-preact';
import { useRef, useState } from 'preact/hooks';
import { useApp } from '../../app/app-context';
import { ConfirmButton } from '../../controls/ConfirmButton';
import type { Plan, PlanFileRead } from '../../core/protocol';

type Ready = Extract<PlanFileRead, { plan: Plan }>;
type ImportState = { kind: 'none' } | { kind: 'refused'; message: string } | { kind: 'ready'; read: Ready; fileName: string };

/** Said when the platform cannot read the chosen file as text at all. */
export const fileUnopened =
  'That file could not be opened. Choose a file made with Export everything (JSON). Nothing was changed.';

export function ImportPlan() {
  const { core, store } = useApp();
  const picker = useRef<HTMLInputElement>(null);
  const [state, setState] = useState<ImportState>({ kind: 'none' });
  const [keep, setKeep] = useState(true);

  const chosen = async (input: HTMLInputElement) => {
    const file = input.files?.[0];
    // Cleared at once, so the same file can be chosen again.
    input.value = '';
    if (!file) return;
    let text: string;
    try {
      text = await file.text();
    } catch {
      setState({ kind: 'refused', message: fileUnopened });
      return;
    }
    const read = core.callWithText('readPlanFile', {}, text);
    if (!read.ok) {
      setState({ kind: 'refused', message: read.error });
      return;
    }
    setKeep(true);
    if ('message' in read.value) setState({ kind: 'refused', message: read.value.message });
    else setState({ kind: 'ready', read: read.value, fileName: file.name });
  };

  const replace = (ready: Ready) => {
    let plan = ready.plan;
    if (ready.offersKeep && keep) {
      const kept = core.call('keepPrivateParts', { plan });
      if (!kept.ok) {
        store.toast(kept.error);
        return;
      }
      plan = kept.value;
    }
    const replaced = store.replaceAll(plan);
    if (!replaced.ok) {
      store.toast(replaced.error);
      return;
    }
    setState({ kind: 'none' });
    store.toast('Plan replaced', 'good');
  };

  return (
    <>
      <li class="data-row">
        <FileUp size={22} aria-hidden="true" class="data-row__icon" />
        <div class="data-row__words">
          <p class="data-row__title">Bring a plan in</p>
          <p class="quiet">Choose a file made with Export everything (JSON). You see what is inside before anything changes.</p>
        </div>
        <button type="button" class="button button--small" onClick={() => picker.current?.click()}>
          Import a plan
        </button>
        <input
          ref={picker}
          type="file"
          accept=".json,application/json"
          class="visually-hidden"
          tabIndex={-1}
          aria-hidden="true"
          data-testid="import-picker"
          onChange={(event) => void chosen(event.currentTarget)}
        />
      </li>
      {state.kind === 'refused' && (
        <li class="data-import">
          <p class="notice notice--alert" role="alert">
            {state.message}
          </p>
        </li>
      )}
      {state.kind === 'ready' && (
        <li class="data-import">
          <p>
            <strong>{state.fileName} holds this plan</strong>
          </p>
          <dl class="data-import__facts">
            <div>
              <dt>Name</dt>
              <dd>{state.read.name}</dd>
            </div>
            <div>
              <dt>Goals</dt>
              <dd>{state.read.goals}</dd>
            </div>
            <div>
              <dt>Last change</dt>
              <dd>{state.read.lastChange}</dd>
            </div>
          </dl>
          <p class="quiet">Replacing puts this plan in place of the one you have now. To keep the current one, export everything first.</p>
          {state.read.offersKeep && (
            <div class="data-import__keep">
              <label>
                <input type="checkbox" checked={keep} onChange={(event) => setKeep(event.currentTarget.checked)} />{' '}
                Keep the journal and private answers I have here
              </label>
              <p class="quiet">
                {keep
                  ? 'This file has no journal and no private answers, as a Mac copy saved without them does. Yours stay as they are.'
                  : 'This file has no journal and no private answers. Replacing will remove the ones you have here.'}
              </p>
            </div>
          )}
          <div class="data-import__actions">
            <ConfirmButton label="Replace my plan" confirmLabel="Tap again to replace" onConfirm={() => replace(state.read)} />
            <button type="button" class="button button--small" onClick={() => setState({ kind: 'none' })}>
              Cancel
            </button>
          </div>
        </li>
      )}
    </>
  );
}
