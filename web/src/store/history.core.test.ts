// @vitest-environment node
// Undo and redo through the store on the real core: every step taken back
// gives the plan before it, in the core (the same JSON) and in the page's
// copy (with what it did not touch kept by identity); every step made again
// gives the plan after it.
import { describe, expect, it } from 'vitest';
import fixturePlan from '../app/fixture-plan.json';
import { readAnswer } from '../core/core';
import { coreBuilt, startNodeCore } from '../core/node-core';
import type { Plan } from '../core/protocol';
import { createPlanStore, type PlanStore, type StoreCore } from './plan-store';

function planText(core: StoreCore): string {
  const held = core.call('plan', {});
  if (!held.ok) throw new Error(held.error);
  return JSON.stringify(held.value);
}

async function openedStore(): Promise<{ core: StoreCore; store: PlanStore }> {
  const started = await startNodeCore();
  if (!started.ok) throw new Error(started.error);
  const module = started.value;
  const core: StoreCore = {
    call: (command, args) => readAnswer(command, module.handle(JSON.stringify({ command, args }))),
  };
  // One clock for every stamp, so a plan undone is the plan before to the byte.
  core.call('setClock', { now: 1_797_336_000_000 });
  core.call('seedIds', { seed: 3 });
  const opened = core.call('openPlan', { plan: fixturePlan });
  if (!opened.ok) throw new Error(opened.error);
  core.call('replaceAll', { plan: JSON.parse(planText(core)) as Plan });
  return { core, store: createPlanStore(core, JSON.parse(planText(core)) as Plan) };
}

type Step = [string, (store: PlanStore) => { ok: boolean }];

const steps: Step[] = [
  ['a check-in', (s) => s.checkIn('m1fix01', 3, '2026-12-14', 'felt fine')],
  ['a note', (s) => s.addJournal({ text: 'first note' })],
  ['a reorder', (s) => s.reorderGoals('healthy', ['g2fix02', 'g1fix01'])],
  ['a Me Do', (s) => s.addMeDo({ item: 'Call the bank', priority: 12 })],
  ['a tick', (s) => s.toggleMeDo(s.getState().data.meDos[0]!.id)],
  ['a removed check-in', (s) => s.removeCheckIn(s.getState().data.checkIns[0]!.id)],
  ['a scorecard renamed', (s) => s.setScorecard('healthy', { name: 'Body and mind' })],
  ['a state', (s) => s.setGoalState('g2fix02', 'later')],
  ['a removed goal', (s) => s.removeGoal('g1fix01')],
  ['a profile', (s) => s.setProfile({ name: 'Robin' })],
];

describe.skipIf(!coreBuilt())('undo and redo on the real core', () => {
  it('takes every step back to the plan before it and makes it again to the plan after it', async () => {
    const { core, store } = await openedStore();
    const plans = [planText(core)];
    for (const [name, step] of steps) {
      expect(step(store), name).toMatchObject({ ok: true });
      plans.push(planText(core));
    }
    expect(store.history().undo.map((s) => s.operation)).toHaveLength(steps.length);

    for (let i = steps.length - 1; i >= 0; i -= 1) {
      const name = steps[i]![0];
      const before = store.getState().data;
      const undone = store.undo();
      expect(undone, name).toMatchObject({ ok: true });
      expect(planText(core), `undoing ${name}`).toBe(plans[i]);
      expect(JSON.stringify(store.getState().data), `the page's copy after undoing ${name}`).toBe(plans[i]);
      // What the step did not touch keeps its identity.
      if (name === 'a profile') expect(store.getState().data.goals).toBe(before.goals);
    }
    expect(store.undo()).toEqual({ ok: false, error: 'There is nothing to undo.' });

    for (let i = 0; i < steps.length; i += 1) {
      expect(store.redo(), steps[i]![0]).toMatchObject({ ok: true });
      expect(planText(core), `redoing ${steps[i]![0]}`).toBe(plans[i + 1]);
      expect(JSON.stringify(store.getState().data)).toBe(plans[i + 1]);
    }
    expect(store.redo()).toEqual({ ok: false, error: 'There is nothing to redo.' });
  });

  it('says what it undid and redid in the core words, and says it as a toast', async () => {
    const { store } = await openedStore();
    // A record made is named by itself, not by the record it was made for.
    store.checkIn('m1fix01', 2);
    expect(store.history().undo.at(-1)?.subject).toBe(store.getState().data.checkIns.at(-1)!.id);
    store.undo();
    store.dismissToast(store.getState().toasts[0]!.id);
    const name = store.getState().data.goals.find((g) => g.id === 'g1fix01')!.name;
    store.removeGoal('g1fix01');
    expect(store.undo()).toEqual({
      ok: true,
      value: { operation: 'removeGoal', words: `Undone: removed the goal ${name}.` },
    });
    expect(store.redo()).toMatchObject({ ok: true, value: { words: `Redone: removed the goal ${name}.` } });
    expect(store.getState().toasts.map((t) => t.text)).toEqual([
      `Undone: removed the goal ${name}.`,
      `Redone: removed the goal ${name}.`,
    ]);
  });

  it('brings back a removed goal with its measures and check-ins in their places', async () => {
    const { store } = await openedStore();
    const before = store.getState().data;
    const measures = before.measures.filter((m) => m.goalId === 'g1fix01').map((m) => m.id);
    expect(measures.length).toBeGreaterThan(0);
    store.removeGoal('g1fix01');
    expect(store.getState().data.checkIns.some((c) => measures.includes(c.measureId))).toBe(false);
    store.undo();
    const after = store.getState().data;
    expect(after.checkIns.map((c) => c.id)).toEqual(before.checkIns.map((c) => c.id));
    expect(after.measures.map((m) => m.id)).toEqual(before.measures.map((m) => m.id));
    expect(after.goals.find((g) => g.id === 'g1fix01')).toEqual(before.goals.find((g) => g.id === 'g1fix01'));
    // What the removal did not touch kept its identity through it and its undo.
    expect(after.journal).toBe(before.journal);
  });

  it("keeps no step of the proposal engine's raising, and none across a plan put in place", async () => {
    const { store } = await openedStore();
    store.addJournal({ text: 'kept' });
    const proposal = {
      id: 'pr1',
      kind: 'courseCorrection',
      title: 'Look at the run',
      reason: 'It is behind',
      key: 'look-g1',
      options: [{ id: 'o1', label: 'Later', change: { type: 'none' } }],
      state: 'waiting',
      createdAt: store.getState().data.updatedAt,
    };
    expect(store.raiseProposals([proposal as never])).toMatchObject({ ok: true });
    expect(store.undo()).toMatchObject({ ok: true, value: { operation: 'addJournal' } });
    expect(store.getState().data.proposals.map((p) => p.id)).toEqual(['pr1']);
    expect(store.getState().data.journal.some((j) => j.text === 'kept')).toBe(false);

    store.addJournal({ text: 'again' });
    store.startFresh();
    expect(store.undo()).toEqual({ ok: false, error: 'There is nothing to undo.' });
  });

  it('forgets what could be redone once a new change is made', async () => {
    const { store } = await openedStore();
    store.addJournal({ text: 'one' });
    store.undo();
    store.addJournal({ text: 'two' });
    expect(store.redo()).toEqual({ ok: false, error: 'There is nothing to redo.' });
    expect(store.history().undo.map((s) => s.operation)).toEqual(['addJournal']);
  });
});
