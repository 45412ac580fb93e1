// The core runs the proposal engine 400 ms after the last change of what it
// reads, and only once the person has finished onboarding or has a goal.
import { render } from 'preact';
import { act } from 'preact/test-utils';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { AppContext, type AppServices } from '../app/app-context';
import type { Plan } from '../core/protocol';
import { createBootState } from '../storage/boot-state';
import { ProposalTimer } from './ProposalTimer';

const root = document.createElement('div');
beforeEach(() => vi.useFakeTimers());
afterEach(() => {
  act(() => render(null, root));
  vi.useRealTimers();
});

const emptyPlan = {
  profile: { onboardingDone: false },
  goals: [],
  measures: [],
  checkIns: [],
  reviewsDone: [],
  journal: [],
} as unknown as Plan;
function setUp() {
  let state = { data: emptyPlan };
  const listeners = new Set<() => void>();
  const engine = vi.fn(() => ({ ok: true, value: 0 }));
  const store = {
    getState: () => state,
    subscribe: (listener: () => void) => (listeners.add(listener), () => listeners.delete(listener)),
    runProposalEngine: engine,
  };
  const boot = createBootState();
  const services = { store, boot } as unknown as AppServices;
  act(() => render(<AppContext.Provider value={services}><ProposalTimer /></AppContext.Provider>, root));
  const change = (data: Partial<Plan>) =>
    act(() => {
      state = { data: { ...state.data, ...data } };
      listeners.forEach((listener) => listener());
    });
  const wait = (ms: number) =>
    act(() => {
      vi.advanceTimersByTime(ms);
    });
  return { engine, change, wait, boot };
}

describe('the proposal timer', () => {
  it('waits for a first goal on a new plan, then runs 400 ms after the last change', () => {
    const { engine, change, wait } = setUp();
    wait(1000);
    expect(engine).not.toHaveBeenCalled();

    change({ goals: [{ id: 'g1' }] as Plan['goals'] });
    wait(300);
    change({ checkIns: [{ id: 'c1' }] as Plan['checkIns'] });
    wait(399);
    expect(engine).not.toHaveBeenCalled();
    wait(1);
    expect(engine).toHaveBeenCalledTimes(1);
  });

  it('is not started again by changes it does not read, nor while a choice is open', () => {
    const { engine, change, wait, boot } = setUp();
    change({ profile: { onboardingDone: true } as Plan['profile'] });
    wait(400);
    expect(engine).toHaveBeenCalledTimes(1);
    change({ journal: [{ id: 'j1' }] as Plan['journal'] });
    wait(1000);
    expect(engine).toHaveBeenCalledTimes(1);

    act(() => boot.update({ choice: { reason: 'seed' } as never }));
    change({ goals: [{ id: 'g2' }] as Plan['goals'] });
    wait(1000);
    expect(engine).toHaveBeenCalledTimes(1);
  });
});
