// A Getting Started flow against the real core: resuming from the flow's
// memory at its step, finishing once however often the button is pressed,
// and finishing with nothing kept sending the person back to borrow.
import { act } from 'preact/test-utils';
import { afterEach, describe, expect, it } from 'vitest';
import { testPlan } from '../../checkin/test-plan';
import type { GoalDraft, GoalPick, Plan } from '../../core/protocol';
import { coreBuilt } from '../../core/node-core';
import { emptyFlowEntry, type FlowEntry } from '../../store/flow-memory';
import type { PlanStore } from '../../store/plan-store';
import { drawPage, openOnCore, removePage } from '../test-page';
import { StartFlow } from './StartFlow';

let root: HTMLElement;
let store: PlanStore;

const draft = (name: string): GoalDraft => ({
  scorecardId: 'people',
  area: 'Family',
  name,
  want: name,
  why: '',
  weeks: 8,
  rhythm: 'weekly',
  measures: [{ kind: 'howOften', role: 'do', label: 'Times', unit: 'times', period: 'week', target: 2 } as GoalDraft['measures'][number]],
});

const pick = (key: string, seq: number, rating?: number): GoalPick => ({
  key,
  draft: draft(`Goal ${key}`),
  tags: [],
  source: 'library',
  kept: true,
  seq,
  ...(rating === undefined ? {} : { rating }),
});

function plan(): Plan {
  const p = testPlan();
  return { ...p, profile: { ...p.profile, scorecardsSetUp: ['healthy'] } };
}

const memoryKey = `${plan().profile.createdAt}:people:knowme-borrow-rank`;

async function show(entry: FlowEntry) {
  const opened = await openOnCore(plan());
  store = opened.store;
  store.rememberFlow(memoryKey, entry);
  root = document.createElement('div');
  document.body.append(root);
  await drawPage(root, opened.services, <StartFlow scorecardId="people" first={false} onLeave={() => {}} />);
}

const button = (name: string) =>
  [...root.querySelectorAll('button')].find((b) => b.textContent?.trim() === name) as HTMLButtonElement;

afterEach(() => removePage(root));

describe.skipIf(!coreBuilt())('a setup flow', () => {
  it('resumes at the step its memory holds, with the kept goals in order', async () => {
    await show({ ...emptyFlowEntry, index: 2, picks: { a: pick('a', 0, 2), b: pick('b', 1), c: pick('c', 2, 5) } });
    expect(root.querySelector('h1')?.textContent).toBe('Choose and rank');
    expect([...root.querySelectorAll('.rank-row__name')].map((name) => name.textContent)).toEqual([
      'Goal c',
      'Goal b',
      'Goal a',
    ]);
    expect(root.querySelector('.start-foot [role=status]')?.textContent).toBe('3 active');
  });

  it('adds the goals once however often finishing is pressed, and forgets the flow', async () => {
    await show({ ...emptyFlowEntry, index: 2, picks: { a: pick('a', 0), b: pick('b', 1) } });
    const before = store.getState().data.goals.length;
    await act(() => {
      button('Finish setting up Me and People').click();
      button('Finish setting up Me and People').click();
    });
    const state = store.getState();
    expect(state.data.goals.length).toBe(before + 2);
    expect(state.data.profile.scorecardsSetUp).toEqual(['healthy', 'people']);
    expect(state.toasts.map((toast) => toast.text)).toEqual(['Me and People is set up']);
    expect(state.route.name).toBe('home');
    expect(state.flowMemory[memoryKey]).toBeUndefined();
  });

  it('goes back to borrowing with the keep error when nothing is kept', async () => {
    await show({ ...emptyFlowEntry, index: 2, picks: { a: { ...pick('a', 0), kept: false } } });
    expect(root.textContent).toContain('No goals kept yet');
    await act(() => button('Finish setting up Me and People').click());
    expect(root.querySelector('h1')?.textContent).toBe('Borrow goals from example people');
    expect(root.querySelector('.start-foot [role=status]')?.textContent).toBe('Keep at least one goal to continue.');
  });
});
