// The borrow step against the real core, inside a small flow that holds its
// picks as getting started does: opening people, rating and keeping goals,
// and turning a goal line into a goal (and a line that cannot be).
import { useState } from 'preact/hooks';
import { act } from 'preact/test-utils';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { testPlan } from '../../checkin/test-plan';
import type { GoalPicks, Plan } from '../../core/protocol';
import { coreBuilt } from '../../core/node-core';
import { removePage, showPage, type ShownPage } from '../test-page';
import { BorrowStep } from './BorrowStep';
import { touchPick } from './touch-pick';

let shown: ShownPage;
let held: GoalPicks = {};
const root = () => shown.root;

function Flow({ onWriteLines }: { onWriteLines?: () => void }) {
  const [picks, setPicks] = useState<GoalPicks>({});
  const [opened, setOpened] = useState<string[]>([]);
  const [openId, setOpenId] = useState<string | null>(null);
  held = picks;
  return (
    <BorrowStep
      scorecardId="healthy"
      picks={picks}
      opened={opened}
      openId={openId}
      onTouch={(key, changes, create) => setPicks((now) => touchPick(now, key, changes, create))}
      onOpen={(id) => {
        setOpenId(id);
        setOpened((now) => (now.includes(id) ? now : [...now, id]));
      }}
      onWriteLines={onWriteLines}
    />
  );
}

function planWithLines(lines: Record<string, string>): Plan {
  return { ...testPlan(), goalLines: lines };
}

// A person's button is named by the name it shows.
const person = (name: string) =>
  [...root().querySelectorAll<HTMLButtonElement>('.borrow-person')].find(
    (button) => button.querySelector('.borrow-person__name')?.textContent === name,
  )!;
const describedBy = (button: HTMLElement) => document.getElementById(button.getAttribute('aria-describedby')!)!.textContent;
const card = (key: string) => root().querySelector<HTMLElement>(`.borrow-card[data-pick="${key}"]`)!;
const byText = (text: string) => [...root().querySelectorAll('button')].find((b) => b.textContent?.trim() === text)!;

afterEach(() => removePage(shown.root));

describe.skipIf(!coreBuilt())('the borrow step', () => {
  it('opens a person, rates a goal before keeping it and keeps the same pick', async () => {
    shown = await showPage(<Flow />);
    expect(root().querySelector('[role="group"]')?.getAttribute('aria-label')).toBe('Example people');
    // Nobody opened yet: the first person is the suggestion.
    expect(person('Marisol').textContent).toContain('Suggested next');
    expect(describedBy(person('Marisol'))).toMatch(/ Suggested next\.$/);
    await act(() => person('Devon').click());
    expect(person('Devon').getAttribute('aria-pressed')).toBe('true');
    expect(root().querySelector('#borrow-open-heading')?.textContent).toBe("Devon's six goals");
    expect(root().querySelectorAll('.borrow-open .borrow-card')).toHaveLength(6);

    const first = root().querySelector<HTMLElement>('.borrow-open .borrow-card')!;
    const key = first.dataset.pick!;
    const name = first.querySelector('h4')!.textContent;
    const faces = first.querySelector(`[role="radiogroup"][aria-label="How much does this fit me? ${name}"]`)!;
    expect([...faces.querySelectorAll('.face-picker__word')].map((w) => w.textContent)).toEqual([
      'Not me', 'A little', 'Partly', 'Mostly', 'That is me',
    ]);
    await act(() => faces.querySelector<HTMLInputElement>('input[value="4"]')!.click());
    expect(held[key]).toMatchObject({ rating: 4, kept: false, seq: 0, source: 'library' });

    const keep = card(key).querySelector<HTMLButtonElement>('.borrow-card__keep')!;
    expect(keep.textContent?.trim()).toBe('Keep');
    await act(() => keep.click());
    expect(held[key]).toMatchObject({ rating: 4, kept: true, seq: 0 });
    expect(card(key).classList.contains('is-kept')).toBe(true);
    expect(card(key).querySelector('.borrow-card__keep')?.getAttribute('aria-pressed')).toBe('true');
    expect(card(key).querySelector('.borrow-card__keep')?.textContent?.trim()).toBe('Kept');

    // Opening another person: Devon now shows what was kept, Marisol stays the suggestion.
    await act(() => person('Walter').click());
    expect(person('Devon').textContent).toContain('1 kept');
    expect(describedBy(person('Devon'))).toMatch(/ 1 kept\.$/);
    expect(person('Devon').getAttribute('aria-pressed')).toBe('false');
  });

  it('turns a goal line into a goal, and an edited line drops it and is offered again', async () => {
    shown = await showPage(<Flow />, planWithLines({ 'short-1': 'Walk 30 minutes, 4 days a week', 'long-1': 'Run a half marathon' }));
    expect(root().querySelectorAll('.borrow-line')).toHaveLength(2);
    expect(root().querySelector('.borrow-line__term')?.textContent).toBe('In the next few months');
    await act(() => root().querySelector<HTMLButtonElement>('.borrow-line button')!.click());
    expect(held['own:short-1']).toMatchObject({ source: 'own', kept: false, line: 'Walk 30 minutes, 4 days a week' });
    expect(root().querySelectorAll('.borrow-line')).toHaveLength(1);
    expect(card('own:short-1').textContent).toContain('Ovrin drafted this from your line.');
    await act(() => card('own:short-1').querySelector<HTMLButtonElement>('.borrow-card__keep')!.click());
    expect(held['own:short-1']?.kept).toBe(true);

    await act(() => {
      shown.store.setGoalLine('short-1', 'Walk 20 minutes every day');
    });
    expect(card('own:short-1')).toBeNull();
    expect([...root().querySelectorAll('.borrow-line__text')].map((t) => t.textContent)).toContain('Walk 20 minutes every day');
    await act(() => root().querySelector<HTMLButtonElement>('.borrow-line button')!.click());
    // A fresh pick for the new line, not kept.
    expect(held['own:short-1']).toMatchObject({ kept: false, line: 'Walk 20 minutes every day' });
  });

  it('shows the row error when a line cannot be turned, and clears it on the next try', async () => {
    shown = await showPage(<Flow />, planWithLines({ 'short-1': 'Walk 30 minutes, 4 days a week' }));
    const call = shown.core.call.bind(shown.core);
    const refuse = vi.spyOn(shown.core, 'call').mockImplementation(((command: string, args: unknown) =>
      command === 'turnGoalLine'
        ? { ok: true, value: { pick: null, error: 'Ovrin could not turn this line into a goal.' } }
        : call(command as never, args as never)) as never);
    await act(() => byText('Turn into a goal').click());
    expect(root().querySelector('.borrow-line__error')?.textContent).toBe(
      'Ovrin could not turn this line into a goal. Try saying what you will do and how often, like "Walk 30 minutes, 4 days a week".',
    );
    expect(held).toEqual({});
    refuse.mockRestore();
    await act(() => byText('Turn into a goal').click());
    expect(root().querySelector('.borrow-line__error')).toBeNull();
    expect(held['own:short-1']).toBeDefined();
  });

  it('offers writing goal lines only when the flow can go there', async () => {
    const write = vi.fn();
    shown = await showPage(<Flow onWriteLines={write} />);
    expect(root().textContent).toContain('No goal lines yet');
    await act(() => byText('Write goal lines').click());
    expect(write).toHaveBeenCalledOnce();
    removePage(shown.root);
    shown = await showPage(<Flow />);
    expect(byText('Write goal lines')).toBeUndefined();
  });
});
