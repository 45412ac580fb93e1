// The measure form and the measure dialog against the real core: the form
// follows the core's rules as the person types, and the dialog adds, changes
// and keeps measures through the store.
import { render } from 'preact';
import { useState } from 'preact/hooks';
import { act } from 'preact/test-utils';
import { afterEach, describe, expect, it } from 'vitest';
import { AppContext, type AppServices } from '../../app/app-context';
import type { CoreAccess } from '../../app/start';
import { testPlan, testToday } from '../../checkin/test-plan';
import { accessTo } from '../../core/core';
import { coreBuilt, startNodeCore } from '../../core/node-core';
import type { MeasureDraft } from '../../core/protocol';
import { createPlanStore, type PlanStore } from '../../store/plan-store';
import { MeasureDialog } from './MeasureDialog';
import { MeasureForm } from './MeasureForm';

let root: HTMLElement;
let store: PlanStore;
let latest: MeasureDraft;
let closed = 0;

async function mount(node: () => preact.JSX.Element) {
  const started = await startNodeCore();
  if (!started.ok) throw new Error(started.error);
  const core: CoreAccess = accessTo(started.value);
  core.call('setToday', { today: testToday });
  const plan = testPlan();
  const opened = core.call('openPlan', { plan });
  if (!opened.ok) throw new Error(opened.error);
  store = createPlanStore(core as never, plan);
  root = document.createElement('div');
  document.body.append(root);
  const Node = node;
  await act(() => {
    render(
      <AppContext.Provider value={{ core, store, saving: {}, boot: {} } as unknown as AppServices}>
        <Node />
      </AppContext.Provider>,
      root,
    );
  });
}

function Form({ first, showErrors = false }: { first: MeasureDraft; showErrors?: boolean }) {
  const [draft, setDraft] = useState(first);
  latest = draft;
  return <MeasureForm value={draft} onChange={setDraft} showErrors={showErrors} endDate="2027-03-03" />;
}

const draft = (changes: Partial<MeasureDraft>): MeasureDraft => ({
  key: 'mf0', kind: 'howOften', role: 'do', label: '', unit: 'days', period: 'week', target: '', start: '', ...changes,
});

async function type(label: string, text: string) {
  const field = [...document.querySelectorAll<HTMLInputElement>('input')].find(
    (input) => input.getAttribute('aria-label') === label || input.labels?.[0]?.textContent?.trim() === label,
  );
  if (!field) throw new Error(`No field ${label}`);
  await act(() => {
    field.value = text;
    field.dispatchEvent(new Event('input', { bubbles: true }));
  });
  return field;
}

const button = (name: string) =>
  [...document.querySelectorAll<HTMLButtonElement>('button')].find((b) => (b.getAttribute('aria-label') ?? b.textContent?.trim()) === name);
const press = async (name: string) => {
  const found = button(name);
  if (!found) throw new Error(`No button ${name}`);
  await act(() => found.click());
};

afterEach(() => {
  render(null, root);
  root.remove();
  document.querySelectorAll('[data-dialog-host]').forEach((host) => host.remove());
});

describe.skipIf(!coreBuilt())('the measure form', () => {
  it('keeps a unit the person typed when the kind changes, and asks for a start under a limit of zero', async () => {
    await mount(() => <Form first={draft({ kind: 'howMuch', unit: 'steps', period: 'day', target: '7000', label: 'Steps' })} />);
    const select = root.querySelector('select')!;
    await act(() => {
      select.value = 'stayUnder';
      select.dispatchEvent(new Event('change', { bubbles: true }));
    });
    expect(latest).toMatchObject({ kind: 'stayUnder', unit: 'steps', period: 'week' });
    expect(root.textContent).not.toContain('Right now I have');
    await type('The most I want to allow', '0');
    expect(root.textContent).toContain('Right now I have');
    expect(root.textContent).toContain('steps per week');
    await type('How many I have now', '9000');
    expect(root.querySelector('.measure-form__reads')?.textContent).toBe('Reads as No steps at all');
  });

  it('picks the face a feeling target stands for, and sets the target from the face picked', async () => {
    await mount(() => <Form first={draft({ kind: 'howItFeels', role: 'get', unit: 'rating', target: '80', label: 'How rested I feel' })} />);
    const chosen = () => [...root.querySelectorAll<HTMLInputElement>('input[type=radio]')].findIndex((radio) => radio.checked);
    expect(chosen()).toBe(3);
    await act(() => root.querySelectorAll<HTMLInputElement>('input[type=radio]')[4]!.click());
    expect(latest.target).toBe('100');
    expect(chosen()).toBe(4);
  });

  it('marks a field with a problem only once errors show, without its example', async () => {
    await mount(() => <Form first={draft({})} />);
    expect(root.querySelector('[aria-invalid]')).toBeNull();
    expect(root.querySelector<HTMLInputElement>('input[aria-label="My target, a number"]')?.placeholder).toBe('4');
    render(null, root);
    root.remove();
    await mount(() => <Form first={draft({})} showErrors />);
    const target = root.querySelector<HTMLInputElement>('input[aria-label="My target, a number"]')!;
    expect(target.getAttribute('aria-invalid')).toBe('true');
    expect(target.placeholder).toBe('');
    expect(document.getElementById(target.getAttribute('aria-describedby')!)?.textContent).toBe('Add a number for my target.');
  });
});

describe.skipIf(!coreBuilt())('the measure dialog', () => {
  it('adds a way to know to a goal', async () => {
    await mount(() => <MeasureDialog goalId="g-walk" onClose={() => (closed += 1)} />);
    const before = closed;
    await press('Add to goal');
    expect(document.body.textContent).toContain('Say what you will count, like "Days I exercised".');
    await type("How I'll know", 'How fit I feel');
    await press('Add to goal');
    expect(closed).toBe(before + 1);
    const added = store.getState().data.measures.at(-1)!;
    expect(added).toMatchObject({ goalId: 'g-walk', kind: 'howItFeels', role: 'get', label: 'How fit I feel', target: 80, unit: 'rating' });
    expect(store.getState().toasts.map((t) => t.text)).toContain('Added to this goal');
  });

  it('keeps the only way to know of a goal, and changes it without its kind', async () => {
    await mount(() => <MeasureDialog goalId="g-weight" measureId="m-weight" onClose={() => (closed += 1)} />);
    expect(document.body.textContent).toContain('A goal needs at least one way to know how it is going, so this one stays.');
    expect(button('Remove')).toBeUndefined();
    expect(document.querySelector('select')).toBeNull();
    await type('Where I want the number to be', '78');
    await press('Save changes');
    expect(store.getState().data.measures.find((m) => m.id === 'm-weight')).toMatchObject({ kind: 'moveNumber', start: 90, target: 78 });
  });
});
