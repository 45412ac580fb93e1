// How it connects against the real core: picking a goal opens its panel with
// the keyboard's focus on it, a chip press links and unlinks through the
// store (an arrow comes and goes), and a link to a Later goal is kept.
import { act } from 'preact/test-utils';
import { afterEach, describe, expect, it } from 'vitest';
import { testPlan } from '../../checkin/test-plan';
import type { Plan } from '../../core/protocol';
import { coreBuilt } from '../../core/node-core';
import type { PlanStore } from '../../store/plan-store';
import { removePage, showPage } from '../test-page';
import { MapPage } from './MapPage';

let root: HTMLElement;
let store: PlanStore;

async function show(plan: Plan) {
  ({ root, store } = await showPage(<MapPage title="How it connects" />, plan));
}

const pill = (id: string) => root.querySelector<HTMLButtonElement>(`[data-pill="${id}"]`)!;
const chip = (id: string) => root.querySelector<HTMLButtonElement>(`.map-chip[data-goal="${id}"]`)!;
const helpsOf = (id: string) => store.getState().data.goals.find((g) => g.id === id)?.helps;
const arrow = (from: string, to: string) => root.querySelector(`.map-arrow[data-from="${from}"][data-to="${to}"]`);

afterEach(() => removePage(root));

describe.skipIf(!coreBuilt())('the How it connects page', () => {
  it('links and unlinks a goal from its panel, drawing and removing the arrow', async () => {
    await show(testPlan());
    const layers = [...root.querySelectorAll<HTMLElement>('.map-layer')].map((l) => l.dataset.scorecard);
    expect(layers).toEqual(['money', 'people', 'healthy', 'better']);

    await act(() => pill('g-walk').click());
    expect(pill('g-walk').getAttribute('aria-pressed')).toBe('true');
    expect(document.activeElement?.id).toBe('map-panel-title');
    expect(root.querySelector('#map-panel-title')?.textContent).toBe('Walk more');

    await act(() => chip('g-pass').click());
    expect(helpsOf('g-walk')).toEqual(['g-pass']);
    expect(chip('g-pass').getAttribute('aria-pressed')).toBe('true');
    expect(arrow('g-walk', 'g-pass')).not.toBeNull();
    expect(root.textContent).toContain('Walk more helps Pass the exam.');

    await act(() => chip('g-pass').click());
    expect(helpsOf('g-walk')).toBeUndefined();
    expect(arrow('g-walk', 'g-pass')).toBeNull();

    await act(() => root.querySelector<HTMLButtonElement>('.map-panel__head button')!.click());
    expect(root.querySelector('.map-panel')).toBeNull();
    expect(document.activeElement).toBe(pill('g-walk'));
  });

  it('keeps a link to a Later goal while another is toggled, and draws no arrow to it', async () => {
    const plan = testPlan();
    plan.goals = plan.goals.map((g) =>
      g.id === 'g-mood' ? { ...g, state: 'later' as const } : g.id === 'g-call' ? { ...g, helps: ['g-mood'] } : g,
    );
    await show(plan);
    expect(root.querySelector('[data-pill="g-mood"]')).toBeNull();
    expect(root.querySelectorAll('.map-arrow')).toHaveLength(0);
    await act(() => pill('g-call').click());
    await act(() => chip('g-walk').click());
    expect(helpsOf('g-call')).toEqual(['g-mood', 'g-walk']);
  });

  it('says so when there is nothing to connect', async () => {
    const plan = testPlan();
    plan.goals = plan.goals.map((g) => ({ ...g, state: 'later' as const }));
    await show(plan);
    expect(root.textContent).toContain('Nothing to connect yet');
    expect(root.querySelector('.map-board')).toBeNull();
  });
});
