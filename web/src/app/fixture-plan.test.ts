// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { callModule } from '../core/core';
import { coreBuilt, startNodeCore } from '../core/node-core';
import fixturePlan from './fixture-plan.json';
import { fixtureToday } from './start';

describe.skipIf(!coreBuilt())('the plan bundled with the page', () => {
  it('passes the core\'s check and has a score in every scorecard on its day', async () => {
    const started = await startNodeCore();
    if (!started.ok) throw new Error(started.error);
    const core = started.value;

    expect(callModule(core, 'checkPlan', { plan: fixturePlan })).toEqual({ ok: true, value: null });
    expect(callModule(core, 'openPlan', { plan: fixturePlan })).toMatchObject({ ok: true, value: { changed: false } });
    const overview = callModule(core, 'overview', { today: fixtureToday });
    if (!overview.ok) throw new Error(overview.error);
    expect(overview.value.plan.view.score).not.toBeNull();
    expect(overview.value.scorecards.map((card) => [card.id, card.view.score !== null])).toEqual([
      ['healthy', true],
      ['people', true],
      ['money', true],
      ['better', true],
    ]);
  });
});
