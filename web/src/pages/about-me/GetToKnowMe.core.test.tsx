// Get to know me and the deeper statements against the real core: choices
// are in the plan at once, the counts and statuses follow them, the style and
// the disclosure show only when asked, and the traits read as the core reads
// them.
import type { VNode } from 'preact';
import { act } from 'preact/test-utils';
import { afterEach, describe, expect, it } from 'vitest';
import { testPlan } from '../../checkin/test-plan';
import type { Plan } from '../../core/protocol';
import { coreBuilt } from '../../core/node-core';
import type { PlanStore } from '../../store/plan-store';
import { drawPage, removePage, showPage, type ShownPage } from '../test-page';
import { DeeperStatements } from './DeeperStatements';
import { GetToKnowMe } from './GetToKnowMe';

let shown: ShownPage;
let root: HTMLElement;
let store: PlanStore;

async function show(page: VNode, plan: Plan = testPlan()) {
  shown = await showPage(page, plan);
  ({ root, store } = shown);
}

const scale = (label: string) => root.querySelector(`[role="radiogroup"][aria-label="${label}"]`)!;
const choose = (label: string, stop: number) => act(() => scale(label).querySelectorAll<HTMLInputElement>('input')[stop]!.click());
const byText = (selector: string, text: string) =>
  [...root.querySelectorAll<HTMLElement>(selector)].find((el) => el.textContent?.trim() === text);
const plan = () => store.getState().data;

afterEach(() => removePage(root));

describe.skipIf(!coreBuilt())('Get to know me', () => {
  it("shows each scorecard's ten statements in the order given and counts the answers as they come", async () => {
    await show(<GetToKnowMe scorecards={['money', 'healthy']} />);
    const tiles = [...root.querySelectorAll<HTMLElement>('[data-scorecard]')];
    expect(tiles.map((tile) => tile.dataset.scorecard)).toEqual(['money', 'healthy']);
    expect(tiles[1]!.querySelectorAll('[role="radiogroup"]')).toHaveLength(10);
    expect(tiles[1]!.querySelector('.chip')!.textContent).toBe('0 of 10 answered');
    expect(tiles[1]!.querySelector('.chip')!.getAttribute('aria-live')).toBe('polite');

    await choose('I move my body most days', 0);
    expect(plan().assessment['s-h-01']).toBe(-10);
    expect(tiles[1]!.querySelector('.chip')!.textContent).toBe('1 of 10 answered');
    expect(scale('I move my body most days').querySelectorAll<HTMLInputElement>('input')[0]!.checked).toBe(true);
    // Keyboard: each statement is one group of five native radios, which arrow keys move through.
    const radios = scale('I move my body most days').querySelectorAll<HTMLInputElement>('input[type="radio"]');
    expect(new Set([...radios].map((radio) => radio.name)).size).toBe(1);
    expect([...radios].map((radio) => radio.getAttribute('aria-label'))).toEqual([
      'Strongly disagree', 'Disagree', 'In between', 'Agree', 'Strongly agree',
    ]);
    expect(root.querySelector('#start-style')).toBeNull();
    expect(root.querySelector('#start-deeper')).toBeNull();
    expect(root.querySelector('#start-statements')).not.toBeNull();
  });

  it('asks the style questions with their end words when asked, and opens the deeper statements', async () => {
    await show(<GetToKnowMe scorecards={['healthy']} showStyle />);
    const night = scale('When do I feel most awake and ready to go?');
    expect(night.querySelectorAll('input')[0]!.getAttribute('aria-label')).toBe('Night owl');
    await choose('When do I feel most awake and ready to go?', 1);
    expect(plan().style.earlyBird).toBe(-5);

    const toggle = root.querySelector<HTMLButtonElement>('#start-deeper button')!;
    expect(toggle.getAttribute('aria-expanded')).toBe('false');
    expect(toggle.textContent).toContain('Twenty statements about five broad sides of you. Optional. About three minutes.');
    expect(root.querySelector('.am-deeper-panel')).toBeNull();
    await act(() => toggle.click());
    expect(toggle.getAttribute('aria-expanded')).toBe('true');
    expect(root.querySelector(`#${CSS.escape(toggle.getAttribute('aria-controls')!)} .am-deeper-panel`)).not.toBeNull();

    await choose('I am the life of the party', 4);
    expect(plan().personality['ipip-outgoing-1']).toBe(5);
    expect(toggle.textContent).toContain('1 of 20 answered so far.');
  });

  it('starts the disclosure open when asked, and opens it when asked later', async () => {
    await show(<GetToKnowMe scorecards={['healthy']} showStyle deeperOpen />);
    expect(root.querySelector('.am-deeper-panel')).not.toBeNull();
    await drawPage(root, shown.services, <GetToKnowMe scorecards={['healthy']} showStyle deeperOpen={false} />);
    await act(() => root.querySelector<HTMLButtonElement>('#start-deeper button')!.click());
    expect(root.querySelector('.am-deeper-panel')).toBeNull();
    await drawPage(root, shown.services, <GetToKnowMe scorecards={['healthy']} showStyle deeperOpen />);
    expect(root.querySelector('.am-deeper-panel')).not.toBeNull();
  });
});

describe.skipIf(!coreBuilt())('the deeper statements', () => {
  it('stores each stop as 1 to 5 and shows a stored answer where it belongs', async () => {
    await show(<DeeperStatements />);
    expect(root.querySelectorAll('[role="radiogroup"]')).toHaveLength(20);
    const stops = [0, 1, 2, 3, 4];
    for (const stop of stops) {
      await choose('I have a vivid imagination', stop);
      expect(plan().personality['ipip-open-1']).toBe(stop + 1);
    }
    const ends = scale('I have a vivid imagination').querySelectorAll('input');
    expect([ends[0]!.getAttribute('aria-label'), ends[4]!.getAttribute('aria-label')]).toEqual(['Not like me', 'A lot like me']);
    expect(byText('.am-count', '1 of 20 answered')).toBeDefined();
  });

  it('draws a trait once its four statements are answered, and says how many a waiting one has', async () => {
    const start = testPlan();
    await show(<DeeperStatements />, { ...start, personality: { 'ipip-outgoing-1': 4, 'ipip-outgoing-2': 2, 'ipip-outgoing-3': 4 } });
    expect(root.querySelector('.am-noticed')!.textContent).toContain('Your five traits appear here as you answer.');
    expect(root.querySelector('.am-bar')).toBeNull();
    expect(byText('.am-trait p', '3 of 4 answered so far.')).toBeDefined();

    await choose('I keep in the background', 1);  // reversed: 2 counts 4
    const bar = root.querySelector<HTMLElement>('.am-bar')!;
    expect(bar.getAttribute('aria-label')).toBe('Between "On the quiet side" and "Talkative": closer to the second');
    expect(bar.querySelector<HTMLElement>('.am-bar__marker')!.style.left).toBe('75%');
    expect(root.querySelector('.am-noticed')!.textContent).toContain('You are at ease in a group and quick to talk.');
    expect(root.querySelector('.am-noticed')!.textContent).not.toContain('Your five traits appear here');
  });
});
