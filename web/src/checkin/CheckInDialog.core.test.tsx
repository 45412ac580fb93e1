// Home and the check-in dialog against the real core: every kind saves the
// value the scoring expects, and Home redraws from the changed plan.
import { render } from 'preact';
import { act } from 'preact/test-utils';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { AppContext, type AppServices } from '../app/app-context';
import type { CoreAccess } from '../app/start';
import { accessTo, callModule } from '../core/core';
import { coreBuilt, startNodeCore } from '../core/node-core';
import type { CheckIn } from '../core/protocol';
import { HomePage } from '../pages/home/HomePage';
import { createPlanStore, type PlanStore } from '../store/plan-store';
import { CheckInHost } from './CheckInHost';
import { testPlan, testToday } from './test-plan';

let root: HTMLElement;
let store: PlanStore;

async function show(plan = testPlan()) {
  const started = await startNodeCore();
  if (!started.ok) throw new Error(started.error);
  const module = started.value;
  const core: CoreAccess = accessTo(module);
  core.call('setToday', { today: testToday });
  callModule(module, 'setClock' as never, { now: 1765900000000 } as never);
  const opened = core.call('openPlan', { plan });
  if (!opened.ok) throw new Error(opened.error);
  store = createPlanStore(core as never, plan);
  const services = { core, store, saving: {}, boot: {} } as unknown as AppServices;
  root = document.createElement('div');
  document.body.append(root);
  await act(() => {
    render(
      <AppContext.Provider value={services}>
        <HomePage />
        <CheckInHost />
      </AppContext.Provider>,
      root,
    );
  });
}

const dialog = () => document.querySelector<HTMLElement>('[role=dialog]');
const rowOf = (measureId: string) => document.querySelector<HTMLElement>(`[data-measure="${measureId}"]`)!;
const buttonIn = (scope: ParentNode, name: string | RegExp) =>
  [...scope.querySelectorAll<HTMLButtonElement>('button')].find((b) =>
    typeof name === 'string' ? b.textContent?.trim() === name || b.getAttribute('aria-label') === name : name.test(b.textContent ?? ''),
  );
async function press(scope: ParentNode, name: string | RegExp) {
  const button = buttonIn(scope, name);
  if (!button) throw new Error(`no button ${name}`);
  await act(() => button.click());
}
async function type(input: HTMLInputElement, text: string) {
  await act(() => {
    input.value = text;
    input.dispatchEvent(new Event('input', { bubbles: true }));
  });
}
const checkIns = (measureId: string): CheckIn[] => store.getState().data.checkIns.filter((c) => c.measureId === measureId);
const newest = (measureId: string) => checkIns(measureId).at(-1);

beforeEach(() => {
  window.innerWidth = 1280;
});

afterEach(() => {
  render(null, root);
  root.remove();
});

describe.skipIf(!coreBuilt())('the check-in dialog', () => {
  it('saves the value each kind stands for, dated today', async () => {
    await show();
    await act(() => store.openCheckIn('all'));
    expect(dialog()?.textContent).toContain('0 of 4 checked in');
    // Due: sodas, weight, calls and the feeling; the steps were checked in today.
    expect([...document.querySelectorAll('[data-measure]')].map((r) => r.getAttribute('data-measure'))).toEqual([
      'm-soda', 'm-weight', 'm-call', 'm-mood',
    ]);

    await press(rowOf('m-soda'), 'None today');
    expect(newest('m-soda')).toMatchObject({ value: 0, date: testToday });

    const reading = rowOf('m-weight').querySelector('input')!;
    expect(reading.value).toBe('86');
    await type(reading, '85.5');
    await press(rowOf('m-weight'), 'Check in');
    expect(newest('m-weight')).toMatchObject({ value: 85.5 });

    await press(rowOf('m-call'), 'More than once');
    await press(rowOf('m-call'), 'More calls today');
    await press(rowOf('m-call'), 'Check in 3');
    expect(checkIns('m-call').map((c) => c.value)).toEqual([1, 3]);

    expect(dialog()?.textContent).toContain('3 of 4 checked in');
    await press(rowOf('m-mood'), /Good/);
    expect(newest('m-mood')).toMatchObject({ value: 80 });
    expect(dialog()?.textContent).toContain('That is everything for now.');
    // The rows stay on screen, each with its undo.
    expect(document.querySelectorAll('[data-measure]').length).toBe(4);
  });

  it('adds quick amounts and typed amounts, never a negative one', async () => {
    await show();
    await act(() => store.openCheckIn('m-walk'));
    expect(dialog()?.textContent).toContain('Walk more');
    expect(rowOf('m-walk').textContent).toContain('Today: 3,500 steps');
    await press(rowOf('m-walk'), 'Add 1,750 steps');
    expect(newest('m-walk')).toMatchObject({ value: 1750 });
    expect(rowOf('m-walk').textContent).toContain('Today: 5,250 steps');

    await press(rowOf('m-walk'), 'Add more');
    const field = rowOf('m-walk').querySelector<HTMLInputElement>('input[placeholder=Other]')!;
    await type(field, '-20');
    await press(rowOf('m-walk'), 'Check in');
    expect(checkIns('m-walk').length).toBe(2);
    await type(field, '250');
    await press(rowOf('m-walk'), 'Check in');
    expect(newest('m-walk')).toMatchObject({ value: 250 });
  });

  it('sends a note with the next save only, and undoes the last save first', async () => {
    await show();
    await act(() => store.openCheckIn('m-call'));
    await press(dialog()!, 'Add a note');
    await type(dialog()!.querySelector<HTMLInputElement>('input[aria-label="Note for the next check-in"]')!, '  after dinner ');
    await press(rowOf('m-call'), 'I did it today');
    await press(rowOf('m-call'), 'Add more');
    await press(rowOf('m-call'), 'I did it today');
    const [first, second] = checkIns('m-call').slice(-2);
    expect(first?.note).toBe('after dinner');
    expect(second?.note).toBeUndefined();

    expect(document.activeElement?.textContent).toBe('Undo last');
    await press(rowOf('m-call'), 'Undo the last check-in for Calls I made');
    expect(checkIns('m-call').map((c) => c.id)).not.toContain(second!.id);
    expect(checkIns('m-call').map((c) => c.id)).toContain(first!.id);
    expect(buttonIn(rowOf('m-call'), 'Undo')).toBeDefined();
    await press(rowOf('m-call'), 'Undo');
    expect(buttonIn(rowOf('m-call'), 'I did it today')).toBeDefined();
  });

  it('keeps the focus on the control pressed when its save is refused, and lets go of it once saved', async () => {
    await show();
    await act(() => store.openCheckIn('m-walk'));
    const field = rowOf('m-walk').querySelector<HTMLInputElement>('input[placeholder=Other]')!;
    const save = buttonIn(rowOf('m-walk'), 'Check in')!;
    const before = checkIns('m-walk').length;
    await type(field, '-20');
    save.focus();
    await press(rowOf('m-walk'), 'Check in');
    expect(checkIns('m-walk').length).toBe(before);
    expect(document.activeElement).toBe(save);

    await type(field, '250');
    await press(rowOf('m-walk'), 'Check in');
    expect(newest('m-walk')).toMatchObject({ value: 250 });
    expect(save.isConnected).toBe(false);
    expect(document.activeElement?.textContent).toBe('Undo');
  });

  it.each<[string, string | RegExp, string]>([
    ['m-call', 'I did it today', 'I did it today'],
    ['m-walk', 'Add 1,750 steps', 'Add 1,750 steps'],
    ['m-mood', /Good/, 'Rough'],
  ])('after undoing its only save, %s gives the focus to the control that came back', async (measureId, take, focused) => {
    await show();
    await act(() => store.openCheckIn(measureId));
    await press(rowOf(measureId), take);
    expect(document.activeElement?.textContent).toBe('Undo');
    await press(rowOf(measureId), 'Undo');
    const active = document.activeElement as HTMLElement;
    expect(rowOf(measureId).contains(active)).toBe(true);
    expect(active.getAttribute('aria-label') ?? active.textContent?.trim()).toBe(focused);
  });

  it.each<[string, string, string]>([
    ['m-soda', '', 'sodas today'],
    ['m-call', 'More than once', 'calls today'],
  ])('the stepper of %s says one name on its buttons and its box', async (measureId, open, name) => {
    await show();
    await act(() => store.openCheckIn(measureId));
    if (open) await press(rowOf(measureId), open);
    const row = rowOf(measureId);
    const box = row.querySelector<HTMLInputElement>('.stepper input')!;
    expect(box.getAttribute('aria-label')).toBe(name);
    expect([...row.querySelectorAll('.stepper button')].map((b) => b.getAttribute('aria-label'))).toEqual([`Less ${name}`, `More ${name}`]);
    // A box of its own kind: the browser adds no arrows beside the stepper's buttons.
    expect(box.type).toBe('text');
  });

  it('dates a check-in yesterday, and refuses days before a goal starts', async () => {
    await show();
    await act(() => store.openCheckIn('m-call'));
    const radio = [...document.querySelectorAll<HTMLButtonElement>('.checkin-day button')].find((b) => b.textContent === 'Yesterday')!;
    await act(() => radio.click());
    await press(rowOf('m-call'), 'I did it yesterday');
    expect(newest('m-call')).toMatchObject({ date: '2026-12-15', value: 1 });
    await act(() => store.closeCheckIn());

    await act(() => store.openCheckIn('m-run'));
    expect(rowOf('m-run').textContent).toContain('This goal starts Dec 21. Pick a later day.');
    expect(buttonIn(rowOf('m-run'), 'I did it today')?.disabled).toBe(true);
  });

  it('marks a one-time thing done once, and a face saves its level times twenty', async () => {
    await show();
    await act(() => store.openCheckIn('m-pass'));
    expect(rowOf('m-pass').textContent).toContain('Not done yet, 30 days left');
    await press(rowOf('m-pass'), 'Mark as done');
    expect(newest('m-pass')).toMatchObject({ value: 1 });
    await act(() => store.closeCheckIn());
    await act(() => store.openCheckIn('m-pass'));
    expect(rowOf('m-pass').textContent).toContain('This one is done.');
    expect(buttonIn(rowOf('m-pass'), 'Mark as done')).toBeUndefined();
    await act(() => store.closeCheckIn());

    await act(() => store.openCheckIn('m-mood'));
    await press(rowOf('m-mood'), /Rough/);
    expect(newest('m-mood')).toMatchObject({ value: 20 });
  });

  it('takes its own confirmations away when it closes, and leaves the others', async () => {
    await show();
    store.toast('Saved as a file', 'good');
    await act(() => store.openCheckIn('m-call'));
    await press(rowOf('m-call'), 'I did it today');
    await press(rowOf('m-call'), 'Add more');
    await press(rowOf('m-call'), 'I did it today');
    expect(store.getState().toasts.map((t) => t.text)).toEqual(['Saved as a file', 'Checked in', 'Checked in']);
    await act(() => store.closeCheckIn());
    expect(store.getState().toasts.map((t) => t.text)).toEqual(['Saved as a file']);
  });

  it('says so when its measure was removed', async () => {
    await show();
    await act(() => store.openCheckIn('m-soda'));
    await act(() => void store.removeMeasure('m-soda'));
    expect(dialog()?.textContent).toContain('This check-in is no longer in your plan');
  });
});

describe.skipIf(!coreBuilt())('Home', () => {
  it('redraws the due list and the streak after a check-in from it', async () => {
    await show();
    const home = root;
    expect(home.querySelector('h1')?.textContent).toBe('Hello, Sam');
    expect(home.textContent).toContain('Check-ins due today 4');
    expect(home.textContent).toContain('Check in on all 4');
    await press(home, 'Check in: Sodas');
    expect(store.getState().checkInFor).toBe('m-soda');
    await press(rowOf('m-soda'), 'None today');
    expect(home.textContent).toContain('Check-ins due today 3');
    expect(home.textContent).not.toContain('Check in on all');
  });

  it('keeps a ticked Me Do in its place, struck through', async () => {
    await show();
    const tick = root.querySelector<HTMLButtonElement>('[role=checkbox][aria-label="Renew my gym card"]')!;
    expect(root.textContent).toContain('Due yesterday');
    expect(root.textContent).toContain('Overdue');
    await act(() => tick.click());
    expect(store.getState().data.meDos[0]?.done).toBe(true);
    const after = root.querySelector('[role=checkbox][aria-label="Renew my gym card"]');
    expect(after?.getAttribute('aria-checked')).toBe('true');
    expect(root.textContent).not.toContain('Everything here is done.');
  });
});
