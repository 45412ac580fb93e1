// Desk Home against the real core: the vocabulary's words, with their
// business terms beside them when the plan asks for business terms.
import { render } from 'preact';
import { act } from 'preact/test-utils';
import { afterEach, describe, expect, it } from 'vitest';
import { AppContext, type AppServices } from '../../app/app-context';
import type { CoreAccess } from '../../app/start';
import { testPlan, testToday } from '../../checkin/test-plan';
import { accessTo } from '../../core/core';
import { coreBuilt, startNodeCore } from '../../core/node-core';
import { createPlanStore } from '../../store/plan-store';
import { HomePage } from './HomePage';

let root: HTMLElement;

async function show(businessTerms: boolean) {
  window.innerWidth = 1280;
  const started = await startNodeCore();
  if (!started.ok) throw new Error(started.error);
  const module = started.value;
  const core: CoreAccess = accessTo(module);
  core.call('setToday', { today: testToday });
  const plan = testPlan();
  plan.settings = { ...plan.settings, businessTerms };
  plan.profile = { ...plan.profile, mission: 'Live well with the people I love' };
  // Every goal has a why, so Focus on Me shows one whichever goals it picks.
  plan.goals = plan.goals.map((goal) => ({ ...goal, why: goal.why || 'It matters to me' }));
  const opened = core.call('openPlan', { plan });
  if (!opened.ok) throw new Error(opened.error);
  const store = createPlanStore(core as never, plan);
  root = document.createElement('div');
  document.body.append(root);
  await act(() => {
    render(
      <AppContext.Provider value={{ core, store } as unknown as AppServices}>
        <HomePage />
      </AppContext.Provider>,
      root,
    );
  });
}

afterEach(() => {
  render(null, root);
  root.remove();
});

const text = (selector: string) => root.querySelector(selector)?.textContent?.trim();

describe.skipIf(!coreBuilt())('Home in business terms', () => {
  it.each([
    [false, 'How Am I Doing', 'My Mission', 'My why:'],
    [true, 'How Am I Doing (Scorecard)', 'My Mission (Mission)', 'My why (Strategic rationale):'],
  ])('with business terms %s: %j, %j and %j', async (businessTerms, summary, mission, why) => {
    await show(businessTerms);
    expect(text('#home-doing-title')).toBe(summary);
    expect(text('.home-profile__mission .home-sub')).toBe(mission);
    const whys = [...root.querySelectorAll('.home-focus__text .home-small')].map((n) => n.textContent ?? '');
    expect(whys.some((line) => line.startsWith(`${why} `))).toBe(true);
  });
});
