// My profile against the real core: what was answered reflected back (or
// what is missing said), each edit button handing its key to the host, and
// the photo chosen, refused or removed.
import { act } from 'preact/test-utils';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { testPlan } from '../../checkin/test-plan';
import type { Plan } from '../../core/protocol';
import { coreBuilt } from '../../core/node-core';
import type { PlanStore } from '../../store/plan-store';
import { removePage, showPage } from '../test-page';
import { MyProfile, type ProfileEditKey } from './MyProfile';
import { photoCut } from './profile-photo';

let root: HTMLElement;
let store: PlanStore;

async function show(plan: Plan, onEdit: (key: ProfileEditKey) => void = () => {}) {
  ({ root, store } = await showPage(<MyProfile onEdit={onEdit} />, plan));
}

function blankPlan(): Plan {
  const plan = testPlan();
  return { ...plan, profile: { ...plan.profile, name: '  ', mission: '', vision: '' } };
}

const text = () => root.textContent ?? '';

describe('the profile photo', () => {
  it.each([
    [1200, 800, { left: 200, top: 0, side: 800, size: 256 }],
    [100, 150, { left: 0, top: 25, side: 100, size: 100 }],
    [0, 150, null],
  ])('cuts a %i x %i picture to its centred square', (width, height, cut) => {
    expect(photoCut(width, height)).toEqual(cut);
  });
});

describe.skipIf(!coreBuilt())('My profile', () => {
  afterEach(() => removePage(root));

  it('says what is missing on a plan with no answers', async () => {
    await show(blankPlan());
    expect(root.querySelector('.am-head h2')!.textContent).toBe('Your name goes here');
    expect(root.querySelector('.am-avatar span')!.textContent).toBe('M');
    expect(text()).toContain('Answer the three style questions in Get to know me and your style shows up here in a sentence.');
    expect(text()).toContain('No mission yet.');
    expect(text()).toContain('No vision yet.');
    expect(text()).toContain('Rate the statements in Get to know me');
    expect(text()).toContain('No goal lines yet.');
    expect(text()).not.toContain('What I notice about myself');
    expect(text()).toContain('Add a photo');
    expect(text()).not.toContain('Remove photo');
  });

  it('reflects the answers back: style, mission, focus chips, goal lines and traits', async () => {
    const plan = blankPlan();
    await show({
      ...plan,
      profile: { ...plan.profile, name: ' Ada ', mission: ' To build. ' },
      style: { earlyBird: -10 },
      assessment: { 's-h-03': -5, 's-h-01': 5 },
      goalLines: { 'long-1': 'Travel', 'short-2': '  Walk  ' },
      personality: { 'ipip-outgoing-1': 4, 'ipip-outgoing-2': 2, 'ipip-outgoing-3': 4, 'ipip-outgoing-4': 2 },
    });
    expect(root.querySelector('.am-head h2')!.textContent).toBe('Ada');
    expect(text()).toContain('A night owl.');
    expect(root.querySelector('.am-quote')!.textContent).toBe('To build.');
    expect([...root.querySelectorAll('.am-focus li')].map((chip) => chip.textContent)).toEqual(['Sleep', 'Moving my body']);
    const lists = [...root.querySelectorAll('.am-linelist')].map((list) => list.textContent);
    expect(lists).toEqual(['In the next few monthsWalk', 'In the next few yearsTravel']);
    expect(text()).toContain('Outgoing. You are at ease in a group and quick to talk.');
  });

  it('hands each edit button\'s key to the host', async () => {
    const onEdit = vi.fn();
    await show({ ...blankPlan(), personality: { 'ipip-open-1': 3, 'ipip-open-2': 3, 'ipip-open-3': 3, 'ipip-open-4': 3 } }, onEdit);
    const names: [string, ProfileEditKey][] = [
      ['Edit name', 'name'],
      ['Edit style', 'style'],
      ['Edit my mission', 'mission'],
      ['Edit my vision', 'vision'],
      ['Edit my answers for Focus on Me', 'focus'],
      ['Edit my goal lines', 'goals'],
      ['Edit my answers to the deeper questions', 'deeper'],
    ];
    const buttons = [...root.querySelectorAll<HTMLButtonElement>('button')];
    for (const [name, key] of names) {
      const button = buttons.find((b) => (b.getAttribute('aria-label') ?? b.textContent?.trim()) === name)!;
      expect(button, name).toBeDefined();
      await act(() => button.click());
      expect(onEdit).toHaveBeenLastCalledWith(key);
    }
  });

  it('refuses a file that is no picture with a toast and keeps the old photo; removes a photo', async () => {
    const photo = 'data:image/jpeg;base64,AAAA';
    const plan = blankPlan();
    await show({ ...plan, profile: { ...plan.profile, name: 'Ada', photo } });
    expect(root.querySelector<HTMLImageElement>('.am-avatar img')!.alt).toBe('Photo of Ada');
    expect(text()).toContain('Change photo');

    const input = root.querySelector<HTMLInputElement>('input[type="file"]')!;
    expect(input.accept).toBe('image/*');
    Object.defineProperty(input, 'files', { value: [new File(['plain words'], 'notes.txt', { type: 'text/plain' })], configurable: true });
    await act(async () => {
      input.dispatchEvent(new Event('change', { bubbles: true }));
      await new Promise((resolve) => setTimeout(resolve, 0));
    });
    expect(store.getState().toasts.map((toast) => toast.text)).toContain('That file could not be read as a picture. Try a JPEG or PNG.');
    expect(store.getState().data.profile.photo).toBe(photo);

    const remove = [...root.querySelectorAll('button')].find((b) => b.textContent === 'Remove photo')!;
    await act(() => remove.click());
    expect(store.getState().data.profile.photo).toBeUndefined();
    expect(root.querySelector('.am-avatar span')!.textContent).toBe('A');
  });
});
