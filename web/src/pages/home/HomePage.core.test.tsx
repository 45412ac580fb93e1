// Desk Home against the real core: the vocabulary's words, with their
// business terms beside them when the plan asks for business terms.
import { afterEach, describe, expect, it } from 'vitest';
import { testPlan } from '../../checkin/test-plan';
import { coreBuilt } from '../../core/node-core';
import { removePage, showPage } from '../test-page';
import { HomePage } from './HomePage';

let root: HTMLElement;

async function show(businessTerms: boolean) {
  window.innerWidth = 1280;
  const plan = testPlan();
  plan.settings = { ...plan.settings, businessTerms };
  plan.profile = { ...plan.profile, mission: 'Live well with the people I love' };
  // Every goal has a why, so Focus on Me shows one whichever goals it picks.
  plan.goals = plan.goals.map((goal) => ({ ...goal, why: goal.why || 'It matters to me' }));
  ({ root } = await showPage(<HomePage />, plan));
}

afterEach(() => removePage(root));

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
