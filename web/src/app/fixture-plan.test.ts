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
    const scores = callModule(core, 'scores', { today: fixtureToday });
    if (!scores.ok) throw new Error(scores.error);
    expect(scores.value.plan.score).not.toBeNull();
    expect(Object.entries(scores.value.scorecards).map(([id, view]) => [id, view.score !== null])).toEqual([
      ['healthy', true],
      ['people', true],
      ['money', true],
      ['better', true],
    ]);
  });
});
