// The approvals page and the weekly review against the real core: what a tap
// does to the plan and what the person is told.
import { act } from 'preact/test-utils';
import { afterEach, beforeAll, describe, expect, it } from 'vitest';
import type { AppServices } from '../../app/app-context';
import { testPlan, testToday } from '../../checkin/test-plan';
import { coreBuilt, startNodeCore } from '../../core/node-core';
import type { Change, Plan, Proposal } from '../../core/protocol';
import type { PlanStore } from '../../store/plan-store';
import { ReviewPage } from '../review/ReviewPage';
import { drawPage, removePage, showPage } from '../test-page';
import { ApprovalsPage } from './ApprovalsPage';

let root: HTMLElement;
let services: AppServices;
const noon = Date.parse(`${testToday}T12:00:00`);

function proposal(id: string, kind: Proposal['kind'], options: [string, Change][], goalId?: string): Proposal {
  return {
    id,
    kind,
    title: `Title ${id}`,
    reason: `Reason ${id}.`,
    key: `key:${id}`,
    options: options.map(([label, change], i) => ({ id: `${id}-o${i + 1}`, label, change })),
    state: 'waiting',
    createdAt: noon,
    ...(goalId ? { goalId } : {}),
  } as Proposal;
}

const later: Change = { type: 'moveDate', goalId: 'g-walk', endDate: '2027-03-29' };
const lower: Change = { type: 'setTarget', measureId: 'm-walk', target: 5000 };
const review: Change = { type: 'open', route: 'review' };
const meDo = (item: string): Change => ({ type: 'addMeDo', item, scorecards: ['healthy'], goalId: 'g-walk', priority: 8 });

const pages = { approvals: () => <ApprovalsPage />, review: () => <ReviewPage />, elsewhere: () => <p>Elsewhere</p> };

async function show(page: 'approvals' | 'review', proposals: Proposal[], more: (plan: Plan) => void = () => {}): Promise<PlanStore> {
  const plan = testPlan();
  plan.proposals = proposals;
  more(plan);
  const shown = await showPage(pages[page](), plan);
  ({ root, services } = shown);
  return shown.store;
}

async function draw(page: keyof typeof pages) {
  await drawPage(root, services, pages[page]());
}

// The module's first start compiles it, which takes a while on a busy machine.
beforeAll(async () => {
  if (coreBuilt()) await startNodeCore();
}, 60_000);

afterEach(() => removePage(root));

const button = (text: string) =>
  [...root.querySelectorAll<HTMLButtonElement>('button')].find((b) => b.textContent?.trim() === text);
const toasts = (store: PlanStore) => store.getState().toasts.map((t) => t.text);
const goal = (store: PlanStore, id: string) => store.getState().data.goals.find((g) => g.id === id);

describe.skipIf(!coreBuilt())('the approvals page', () => {
  it('approves the chosen option, and the plan changes', async () => {
    const store = await show('approvals', [proposal('c', 'courseCorrection', [['Move the date', later], ['Lower my target', lower]], 'g-walk')]);
    expect(root.textContent).toContain('Choose one');
    const radios = root.querySelectorAll<HTMLInputElement>('input[type=radio]');
    await act(() => radios[1]?.click());
    await act(() => button('Approve')?.click());
    expect(store.getState().data.measures.find((m) => m.id === 'm-walk')?.target).toBe(5000);
    expect(goal(store, 'g-walk')?.endDate).toBe('2027-03-01');
    expect(toasts(store)).toEqual(['My target is now 5,000 steps per day']);
    expect(root.textContent).toContain('Nothing is waiting.');
    expect(root.textContent).toContain('Earlier');
  });

  it('approves all but what only opens a screen, and says what no longer fit', async () => {
    const store = await show('approvals', [
      proposal('c', 'courseCorrection', [['Move the date', later]], 'g-walk'),
      proposal('r', 'weeklyReview', [['Start the review', review]]),
      proposal('v', 'vitalFew', [['Add 2 Me Dos', { type: 'batch', changes: [meDo('Walk after lunch'), meDo('Shoes by the door')] }]]),
      proposal('n', 'balance', [['Add a Me Do', meDo('Walk after lunch')]]),
    ]);
    expect(root.textContent).toContain('4 proposals are waiting');
    expect(root.textContent).toContain('so 1 will stay here.');
    await act(() => button('Approve all')?.click());
    // The balance step was taken by the vital few before it, so it no longer fit.
    expect(toasts(store)).toEqual(['Approved 2 proposals. 1 no longer fit your plan, so nothing changed for it']);
    expect(store.getState().data.proposals.filter((p) => p.state === 'waiting').map((p) => p.id)).toEqual(['r']);
    expect(button('Start the review')).toBeDefined();
  });

  it('dismisses, and the decision goes to the record', async () => {
    const store = await show('approvals', [proposal('c', 'courseCorrection', [['Move the date', later]], 'g-walk')]);
    await act(() => button('Dismiss')?.click());
    expect(toasts(store)).toEqual(['Dismissed. Nothing in your plan changed.']);
    expect(goal(store, 'g-walk')?.endDate).toBe('2027-03-01');
    const earlier = [...root.querySelectorAll<HTMLButtonElement>('button')].find((b) => b.textContent?.startsWith('Earlier'));
    await act(() => earlier?.click());
    expect(earlier?.getAttribute('aria-expanded')).toBe('true');
    expect(root.textContent).toContain('Dismissed');
  });
});

describe.skipIf(!coreBuilt())('the weekly review', () => {
  const withLastWeek = (plan: Plan) => {
    plan.checkIns.push({ id: 'c9', measureId: 'm-call', date: '2026-12-07', value: 1, at: noon });
  };

  it('resumes at the step it was left on, and finishing records the week', async () => {
    const store = await show('review', [], withLastWeek);
    const title = () => root.querySelector('#review-step-title')?.textContent;
    expect(title()).toBe('What moved');
    await act(() => button('Continue')?.click());
    await act(() => button('Continue')?.click());
    expect(title()).toBe('What to adjust');
    await draw('elsewhere');
    await draw('review');
    expect(title()).toBe('What to adjust');
    await act(() => button('Continue')?.click());
    await act(() => button('Finish review')?.click());
    expect(store.getState().data.reviewsDone).toContain('2026-12-14');
    expect(store.getState().reviewPlace).toBeNull();
    expect(toasts(store)).toContain('Review done. 10 points');
  });

  it('adds the ticked steps as Me Dos and records the proposal as taken in part', async () => {
    const store = await show(
      'review',
      [proposal('v', 'vitalFew', [['Add 3 Me Dos', { type: 'batch', changes: [meDo('A'), meDo('B'), meDo('C')] }]])],
      (plan) => {
        withLastWeek(plan);
        plan.proposals[0]!.key = 'vital:2026-12-14';
      },
    );
    await act(() => store.rememberReviewPlace({ week: '2026-12-14', step: 3 }));
    const boxes = root.querySelectorAll<HTMLButtonElement>('[role=checkbox]');
    expect(boxes).toHaveLength(3);
    await act(() => boxes[1]?.click());
    await act(() => button('Add 2 Me Dos')?.click());
    expect(toasts(store)).toEqual(['Added 2 Me Dos']);
    const taken = store.getState().data.proposals[0];
    expect(taken?.state).toBe('approved');
    expect(taken?.partial).toEqual({ added: 2, of: 3 });
    // The step added stays ticked as a Me Do; the one left can still be added.
    expect(root.querySelectorAll('[role=checkbox]')).toHaveLength(1);
    expect(button('Add 1 Me Do')).toBeDefined();
  });
});
