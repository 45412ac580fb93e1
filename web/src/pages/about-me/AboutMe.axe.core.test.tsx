// The four sections together, with answers and a support card showing, under
// axe-core's structural rules (names, roles, ids, lists). Colours and sizes
// need a real browser and are checked where the sections are hosted.
import axe from 'axe-core';
import { afterEach, describe, expect, it } from 'vitest';
import { testPlan } from '../../checkin/test-plan';
import { coreBuilt } from '../../core/node-core';
import { removePage, showPage } from '../test-page';
import { ForMyEyesOnly } from './ForMyEyesOnly';
import { GetToKnowMe } from './GetToKnowMe';
import { MyProfile } from './MyProfile';

let root: HTMLElement;

afterEach(() => removePage(root));

describe.skipIf(!coreBuilt())('the About me sections', () => {
  it('pass the structural accessibility rules', async () => {
    const plan = testPlan();
    ({ root } = await showPage(
      <main>
        <h1>About me</h1>
        <ForMyEyesOnly nameError onSkip={() => {}} />
        <GetToKnowMe scorecards={['healthy', 'people']} showStyle deeperOpen />
        <MyProfile onEdit={() => {}} />
      </main>,
      {
        ...plan,
        profile: { ...plan.profile, name: '' },
        reflection: { 'r-01': 'I want to die', mood: 3 },
        personality: { 'ipip-open-1': 3, 'ipip-open-2': 3, 'ipip-open-3': 3, 'ipip-open-4': 3 },
        assessment: { 's-h-01': -5 },
        goalLines: { 'short-1': 'Walk' },
      },
    ));
    expect(root.querySelector('.support-card')).not.toBeNull();
    const results = await axe.run(root, { rules: { 'color-contrast': { enabled: false }, region: { enabled: false } } });
    const serious = results.violations
      .filter((v) => v.impact === 'serious' || v.impact === 'critical')
      .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
    expect(serious).toEqual([]);
  }, 90_000);
});
