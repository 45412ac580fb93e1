// For My Eyes Only against the real core: every keystroke is in the plan at
// once and survives a redraw, the name error shows only when asked for and
// the name is blank, goal-line boxes follow the filled lines, the support
// card follows the words, and examples set the mission and vision.
import { act } from 'preact/test-utils';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { testPlan } from '../../checkin/test-plan';
import type { Plan } from '../../core/protocol';
import { coreBuilt } from '../../core/node-core';
import type { PlanStore } from '../../store/plan-store';
import { drawPage, removePage, showPage, type ShownPage } from '../test-page';
import { ForMyEyesOnly } from './ForMyEyesOnly';

let shown: ShownPage;
let root: HTMLElement;
let store: PlanStore;

function blankPlan(): Plan {
  const plan = testPlan();
  return { ...plan, profile: { ...plan.profile, name: '' } };
}

async function show(page = <ForMyEyesOnly />, plan = blankPlan()) {
  shown = await showPage(page, plan);
  ({ root, store } = shown);
}

async function type(field: HTMLInputElement | HTMLTextAreaElement, text: string) {
  await act(() => {
    field.value = text;
    field.dispatchEvent(new Event('input', { bubbles: true }));
  });
}

const byText = (selector: string, text: string) =>
  [...root.querySelectorAll<HTMLElement>(selector)].find((el) => el.textContent?.trim() === text);
const lineBoxes = (term: 'short' | 'long') => [...root.querySelectorAll<HTMLInputElement>(`input[data-line^="${term}-"]`)];
const plan = () => store.getState().data;

afterEach(() => removePage(root));

describe.skipIf(!coreBuilt())('For My Eyes Only', () => {
  it('saves the name with every keystroke and keeps what was typed through a redraw', async () => {
    await show();
    const name = root.querySelector<HTMLInputElement>('#start-name')!;
    expect(name.maxLength).toBe(60);
    expect(name.getAttribute('autocomplete')).toBe('given-name');
    for (const typed of ['A', 'Ad', 'Ada ']) {
      await type(name, typed);
      expect(plan().profile.name).toBe(typed);
    }
    await drawPage(root, shown.services, <ForMyEyesOnly nameError />);
    expect(root.querySelector<HTMLInputElement>('#start-name')!.value).toBe('Ada ');
    expect(root.querySelector('[role="alert"]')).toBeNull();
  });

  it('undoes a name typed letter by letter in one step, and shows the plan\'s name again', async () => {
    await show();
    const name = root.querySelector<HTMLInputElement>('#start-name')!;
    for (const typed of ['K', 'Ki', 'Kim']) await type(name, typed);
    await act(() => {
      store.undo();
    });
    expect(plan().profile.name).toBe('');
    expect(name.value).toBe('');
    await act(() => {
      store.redo();
    });
    expect(name.value).toBe('Kim');
  });

  it('marks the name invalid only when the flow asks and the trimmed name is empty', async () => {
    await show(<ForMyEyesOnly />);
    expect(root.querySelector('[role="alert"]')).toBeNull();
    await drawPage(root, shown.services, <ForMyEyesOnly nameError />);
    const name = root.querySelector<HTMLInputElement>('#start-name')!;
    expect(name.getAttribute('aria-invalid')).toBe('true');
    const alert = root.querySelector('[role="alert"]')!;
    expect(alert.textContent).toBe('Add your name to continue. It is the only thing this step needs.');
    expect(name.getAttribute('aria-describedby')).toBe(alert.id);
    await type(name, '   ');
    expect(root.querySelector('[role="alert"]')).not.toBeNull();
    await type(name, ' Jo');
    expect(root.querySelector('[role="alert"]')).toBeNull();
    expect(name.hasAttribute('aria-invalid')).toBe(false);
  });

  it('offers "Skip for now" only with a skip handler, which it calls', async () => {
    await show(<ForMyEyesOnly />);
    expect(byText('button', 'Skip for now')).toBeUndefined();
    const onSkip = vi.fn();
    await drawPage(root, shown.services, <ForMyEyesOnly onSkip={onSkip} />);
    await act(() => byText('button', 'Skip for now')!.click());
    expect(onSkip).toHaveBeenCalledOnce();
  });

  it('writes the mood, the private answers and the sliders as they change', async () => {
    await show();
    const mood = root.querySelector('[role="radiogroup"][aria-label="Today\'s mood"]')!;
    await act(() => mood.querySelectorAll<HTMLInputElement>('input')[3]!.click());
    expect(plan().reflection.mood).toBe(4);

    const groups = [...root.querySelectorAll('section h2')].map((h) => h.textContent);
    expect(groups).toEqual(['About you', 'Right now', 'People and joy', 'Hopes', 'Hard things', 'Goals on my mind', 'My mission and vision']);

    const question = byText('label', 'What is weighing on my mind the most right now?')!;
    const area = root.querySelector<HTMLTextAreaElement>(`#${CSS.escape(question.getAttribute('for')!)}`)!;
    expect(area.getAttribute('rows')).toBe('2');
    await type(area, 'Work, mostly');
    expect(plan().reflection['r-10']).toBe('Work, mostly');
    expect(root.querySelector('.support-card')).toBeNull();

    const slider = root.querySelector('[role="radiogroup"][aria-label="How full does my life feel right now?"]')!;
    await act(() => slider.querySelectorAll<HTMLInputElement>('input')[0]!.click());
    expect(plan().reflection['r-02']).toBe(-10);
  });

  it('shows the support card under an answer that speaks of self-harm, in any capitals, and only there', async () => {
    await show();
    const areas = root.querySelectorAll<HTMLTextAreaElement>('textarea');
    await type(areas[0]!, 'Some days I think about SELF-HARM');
    expect(root.querySelectorAll('.support-card')).toHaveLength(1);
    expect(areas[0]!.parentElement!.querySelector('.support-card')).not.toBeNull();
    await type(areas[0]!, 'Some days are fine');
    expect(root.querySelectorAll('.support-card')).toHaveLength(0);
    await type(lineBoxes('long')[0]!, 'I can’t go on');
    expect(lineBoxes('long')[0]!.closest('li')!.querySelector('.support-card')).not.toBeNull();
  });

  it('shows one empty goal-line box past the last filled one, two at least and four at most', async () => {
    await show();
    expect(lineBoxes('short')).toHaveLength(2);
    expect(lineBoxes('short').map((box) => box.getAttribute('aria-label'))).toEqual(['Short-term goal 1', 'Short-term goal 2']);
    expect(lineBoxes('short')[0]!.maxLength).toBe(140);
    await type(lineBoxes('short')[0]!, 'Walk every day');
    expect(lineBoxes('short')).toHaveLength(2);
    await type(lineBoxes('short')[1]!, 'Sleep by ten');
    expect(lineBoxes('short')).toHaveLength(3);
    await type(lineBoxes('short')[2]!, 'Cook');
    expect(lineBoxes('short')).toHaveLength(4);
    await type(lineBoxes('short')[2]!, '');
    expect(lineBoxes('short')).toHaveLength(3);
    expect(plan().goalLines).toMatchObject({ 'short-1': 'Walk every day', 'short-2': 'Sleep by ten', 'short-3': '' });
    // Typing in a box that came and went keeps its neighbours' text.
    expect(lineBoxes('short').map((box) => box.value)).toEqual(['Walk every day', 'Sleep by ten', '']);
    expect(lineBoxes('long')).toHaveLength(2);
  });

  it('sets the mission from an example, pages through them, and sets the vision from a chip', async () => {
    await show();
    const examples = () => [...root.querySelectorAll<HTMLButtonElement>('.am-example')];
    expect(examples()).toHaveLength(3);
    const first = examples()[0]!.textContent!;
    await act(() => examples()[1]!.click());
    expect(plan().profile.mission).toBe(examples()[1]!.textContent);
    expect(examples()[1]!.getAttribute('aria-pressed')).toBe('true');
    expect(root.querySelector<HTMLTextAreaElement>('#start-mission-text')!.value).toBe(plan().profile.mission);

    for (let page = 1; page <= 4; ++page) {
      await act(() => byText('button', 'Show other examples')!.click());
      expect(examples()).toHaveLength(3);
      if (page < 4) expect(examples()[0]!.textContent).not.toBe(first);
    }
    expect(examples()[0]!.textContent).toBe(first);

    await act(() => byText('button.chip', 'Calm about my money')!.click());
    expect(plan().profile.vision).toMatch(/^I know where my money goes/);
    expect(byText('button.chip', 'Calm about my money')!.getAttribute('aria-pressed')).toBe('true');
    await type(root.querySelector<HTMLTextAreaElement>('#start-vision-text')!, 'My own words');
    expect(plan().profile.vision).toBe('My own words');
    expect(byText('button.chip', 'Calm about my money')!.getAttribute('aria-pressed')).toBe('false');
  });

  it('holds the anchors the flows scroll to', async () => {
    await show();
    for (const id of ['start-name', 'start-goals', 'start-mission', 'start-vision']) expect(root.querySelector(`#${id}`)).not.toBeNull();
  });
});
