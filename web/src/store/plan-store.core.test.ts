// @vitest-environment node
// The store against the real core: after every operation the page's patched
// copy must equal the plan the core holds, or pages would draw a plan that
// is not the one being saved.
import { describe, expect, it } from 'vitest';
import fixturePlan from '../app/fixture-plan.json';
import { readAnswer } from '../core/core';
import { coreBuilt, startNodeCore } from '../core/node-core';
import type { Plan } from '../core/protocol';
import type { CoreModule } from '../core/wasm-module';
import { createPlanStore, type PlanStore, type StoreCore } from './plan-store';

function coreOf(module: CoreModule): StoreCore {
  return { call: (command, args) => readAnswer(command, module.handle(JSON.stringify({ command, args }))) };
}

function corePlan(core: StoreCore): Plan {
  const held = core.call('plan', {});
  if (!held.ok) throw new Error(held.error);
  return held.value as Plan;
}

const draft = {
  scorecardId: 'money',
  alsoIn: ['money', 'better'],
  area: 'Saving',
  name: ' Save for a bike ',
  want: 'A bike by spring',
  why: 'To ride to work',
  weeks: 12,
  rhythm: 'weekly',
  measures: [{ kind: 'howMuch', role: 'get', label: 'Saved', unit: 'dollars', period: 'week', target: 50 }],
  firstAction: 'Open a savings pot',
};

type Step = [string, (store: PlanStore) => { ok: boolean }];

const steps: Step[] = [
  ['checkIn', (s) => s.checkIn('m1fix01', 3, '2026-12-14', 'felt fine')],
  ['addJournal at the front', (s) => s.addJournal({ text: ' first note ' })],
  ['addJournal again', (s) => s.addJournal({ text: 'second note', mood: 4 })],
  ['addMotivation', (s) => s.addMotivation({ kind: 'quote', text: 'Keep going' })],
  ['addGoalFromDraft', (s) => s.addGoalFromDraft(draft as never)],
  ['reorderGoals', (s) => s.reorderGoals('healthy', ['g2fix02', 'g1fix01'])],
  ['setScorecard', (s) => s.setScorecard('healthy', { name: 'Body and mind' })],
  ['addMeDo', (s) => s.addMeDo({ item: 'Call the bank', priority: 12 })],
  ['toggleMeDo', (s) => s.toggleMeDo(s.getState().data.meDos[0]!.id)],
  ['removeCheckIn', (s) => s.removeCheckIn(s.getState().data.checkIns.at(-1)!.id)],
  ['setGoalHelps', (s) => s.setGoalHelps('g1fix01', ['g3fix03', 'g1fix01', 'nope'])],
  ['removeGoal', (s) => s.removeGoal('g3fix03')],
  ['setScorecard back', (s) => s.setScorecard('healthy', { name: 'Healthy Me' })],
  ['an unknown id', (s) => s.removeMeasure('m-none')],
  ['startFresh', (s) => s.startFresh()],
];

async function openedStore(skip: (why: string) => void): Promise<{ core: StoreCore; store: PlanStore }> {
  const started = await startNodeCore();
  if (!started.ok) throw new Error(started.error);
  const core = coreOf(started.value);
  if (!core.call('openPlan', { plan: fixturePlan }).ok || !core.call('plan', {}).ok) {
    skip('this build of the core has no store commands yet');
  }
  return { core, store: createPlanStore(core, corePlan(core)) };
}

describe.skipIf(!coreBuilt())('the store on the real core', () => {
  it('keeps the page copy equal to the core plan after every operation', async (context) => {
    const { core, store } = await openedStore((why) => context.skip(why));

    for (const [name, step] of steps) {
      const before = store.getState().data;
      expect(step(store), name).toMatchObject({ ok: true });
      const after = store.getState().data;
      expect(after, name).toEqual(corePlan(core));
      if (name === 'checkIn') expect(after.goals, 'goals untouched by a check-in').toBe(before.goals);
    }
  });

  it('acts on one of two records that share an id, in the page copy as in the core', async () => {
    // Sessions once repeated each other's ids, so a stored plan may hold twins.
    const started = await startNodeCore();
    if (!started.ok) throw new Error(started.error);
    const core = coreOf(started.value);
    const plan = structuredClone(fixturePlan) as unknown as Plan;
    const checkIn = plan.checkIns[0]!;
    plan.checkIns.push({ ...checkIn, date: '2026-12-15', value: 9 });
    const meDo = { id: 'dtwin', item: 'Call the bank', priority: 5, scorecards: [], done: false, createdAt: 1 };
    plan.meDos.push(meDo, { ...meDo, item: 'Call the school' });
    expect(core.call('openPlan', { plan }).ok).toBe(true);
    const store = createPlanStore(core, corePlan(core));

    const twins = () => store.getState().data.checkIns.filter((c) => c.id === checkIn.id);
    expect(store.removeCheckIn(checkIn.id)).toMatchObject({ ok: true });
    expect(twins().map((c) => c.value)).toEqual([9]);
    expect(store.getState().data).toEqual(corePlan(core));

    expect(store.toggleMeDo(meDo.id)).toMatchObject({ ok: true });
    expect(store.getState().data.meDos.map((d) => d.done)).toEqual([true, false]);
    expect(store.getState().data).toEqual(corePlan(core));
  });

  it('opens the page a proposal names once the core approves it', async (context) => {
    const { store } = await openedStore((why) => context.skip(why));
    const proposal = {
      id: 'pr1',
      kind: 'courseCorrection',
      title: 'Look at the run',
      reason: 'It is behind',
      key: 'look-g1',
      goalId: 'g1fix01',
      options: [{ id: 'o1', label: 'Open the goal', change: { type: 'open', route: 'goal.g1fix01' } }],
      state: 'waiting',
      createdAt: store.getState().data.updatedAt,
    };
    expect(store.raiseProposals([proposal as never])).toMatchObject({ ok: true });
    expect(store.decideProposal('pr1', 'o1')).toEqual({ ok: true, value: 'approved' });
    expect(store.getState().route).toEqual({ name: 'goal', id: 'g1fix01' });
    expect(store.getState().data.proposals[0]).toMatchObject({ id: 'pr1', state: 'approved', chosenOptionId: 'o1' });
  });
});
