// The Motivation page against the real core: the mission's examples come and
// go with the text, a why is saved in place, a keepsake is checked by the
// core before the store keeps it, and a link keepsake opens only when the
// link rule takes it.
import { act } from 'preact/test-utils';
import { afterEach, describe, expect, it } from 'vitest';
import { testPlan } from '../../checkin/test-plan';
import type { Plan } from '../../core/protocol';
import { coreBuilt } from '../../core/node-core';
import type { PlanStore } from '../../store/plan-store';
import { removePage, showPage } from '../test-page';
import { MotivationPage } from './MotivationPage';

let root: HTMLElement;
let store: PlanStore;

async function show(plan: Plan) {
  ({ root, store } = await showPage(<MotivationPage title="Motivation" />, plan));
}

const byText = (selector: string, text: string) =>
  [...root.querySelectorAll<HTMLElement>(selector)].find((el) => el.textContent?.trim() === text)!;

async function type(field: HTMLInputElement | HTMLTextAreaElement, text: string) {
  await act(() => {
    field.value = text;
    field.dispatchEvent(new Event('input', { bubbles: true }));
  });
}

async function submit(form: HTMLFormElement) {
  await act(() => {
    form.dispatchEvent(new Event('submit', { bubbles: true, cancelable: true }));
  });
}

afterEach(() => removePage(root));

describe.skipIf(!coreBuilt())('the Motivation page', () => {
  it('offers the mission examples only while the text is empty, and saves the mission', async () => {
    await show(testPlan());
    await act(() => byText('button', 'Add my mission').click());
    const area = root.querySelector<HTMLTextAreaElement>('.mo-edit textarea')!;
    expect(root.querySelectorAll('.mo-example')).toHaveLength(3);
    await type(area, 'T');
    expect(root.querySelectorAll('.mo-example')).toHaveLength(0);
    await type(area, '');
    expect(root.querySelectorAll('.mo-example')).toHaveLength(3);
    await act(() => root.querySelector<HTMLButtonElement>('.mo-example')!.click());
    await submit(root.querySelector('.mo-edit')!);
    expect(store.getState().data.profile.mission).toMatch(/^To be a steady, loving presence/);
    expect(root.querySelector('[aria-label="Edit My Mission"]')).not.toBeNull();
  });

  it("saves a goal's why in place, and an empty why clears it", async () => {
    await show(testPlan());
    await act(() => root.querySelector<HTMLButtonElement>('[aria-label="Edit my why for Walk more"]')!.click());
    const area = root.querySelector<HTMLTextAreaElement>('.mo-edit textarea')!;
    await type(area, '  To run with my kids  ');
    await submit(root.querySelector('.mo-edit')!);
    expect(store.getState().data.goals.find((g) => g.id === 'g-walk')?.why).toBe('To run with my kids');
    await act(() => root.querySelector<HTMLButtonElement>('[aria-label="Edit my why for Walk more"]')!.click());
    await type(root.querySelector<HTMLTextAreaElement>('.mo-edit textarea')!, '   ');
    await submit(root.querySelector('.mo-edit')!);
    expect(store.getState().data.goals.find((g) => g.id === 'g-walk')?.why).toBe('');
  });

  it('keeps a link keepsake only with an address, named by it when it has no words', async () => {
    await show(testPlan());
    const composer = root.querySelector<HTMLFormElement>('.mo-composer')!;
    await act(() => byText('.mo-composer button', 'Link').click());
    await submit(composer);
    expect(root.querySelector('[role="alert"]')?.textContent).toBe('Add a web address, like example.com/talk.');
    expect(store.getState().data.motivation).toHaveLength(0);

    await type(composer.querySelector('input')!, ' example.com/talk ');
    await submit(composer);
    const [saved] = store.getState().data.motivation;
    expect(saved).toMatchObject({ kind: 'link', text: 'example.com/talk', link: 'example.com/talk' });
    const link = root.querySelector<HTMLAnchorElement>('.mo-keepsake__link')!;
    expect(link.href).toBe('https://example.com/talk');
    expect(link.rel).toBe('noopener noreferrer');
    expect(root.querySelector('[role="alert"]')).toBeNull();
  });

  it('shows a stored address the link rule refuses as plain text', async () => {
    const plan = testPlan();
    plan.motivation = [{ id: 'mo-bad', kind: 'link', text: 'A trick', link: 'javascript:alert(1)', createdAt: 0 }];
    await show(plan);
    expect(root.querySelector('.mo-keepsake a')).toBeNull();
    expect(root.querySelector('[data-plan-link="text"]')?.textContent).toBe('javascript:alert(1)');
  });

  it('asks for words before a quote is kept', async () => {
    await show(testPlan());
    await submit(root.querySelector<HTMLFormElement>('.mo-composer')!);
    expect(root.querySelector('[role="alert"]')?.textContent).toBe('Write a few words first, then save.');
    expect(root.querySelector('.mo-composer textarea')?.getAttribute('aria-invalid')).toBe('true');
  });
});
