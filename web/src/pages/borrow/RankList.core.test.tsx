// The ranking list against the real core, inside a small flow that holds the
// order and the picks: moving with the arrows and the keyboard, the Later
// rows, the why, and the target editor's limits and alert.
import { useState } from 'preact/hooks';
import { act } from 'preact/test-utils';
import { afterEach, describe, expect, it } from 'vitest';
import type { GoalPick, MeasureSpec } from '../../core/protocol';
import { coreBuilt } from '../../core/node-core';
import { removePage, showPage, type ShownPage } from '../test-page';
import { RankList } from './RankList';
import { editPick } from './touch-pick';

let shown: ShownPage;
let held: GoalPick[] = [];
const root = () => shown.root;

const walkDays: MeasureSpec = { kind: 'howOften', role: 'do', label: 'Days I walked', unit: 'days', period: 'week', target: 6 };

function pick(name: string, seq: number, measure: MeasureSpec = walkDays): GoalPick {
  return {
    key: `k-${seq}`,
    draft: { scorecardId: 'healthy', area: 'My Body', name, want: '', why: '', weeks: 12, rhythm: 'weekly', measures: [measure] },
    tags: [],
    source: 'library',
    kept: true,
    seq,
  };
}

function Flow({ start, activeGoals = 0 }: { start: GoalPick[]; activeGoals?: number }) {
  const [picks, setPicks] = useState(start);
  held = picks;
  return (
    <RankList
      scorecardName="Healthy Me"
      picks={picks}
      freeSlots={Math.max(0, 6 - activeGoals)}
      activeGoals={activeGoals}
      onOrder={(keys) => setPicks((now) => keys.map((key) => now.find((p) => p.key === key)!))}
      onEdit={(key, edit) =>
        setPicks((now) => now.map((p) => (p.key === key ? editPick({ [key]: p }, key, edit)[key]! : p)))
      }
    />
  );
}

const names = () => [...root().querySelectorAll('.rank-row__name')].map((n) => n.textContent);
const labelled = (label: string) => root().querySelector<HTMLElement>(`[aria-label="${label}"]`);
const ranks = () => [...root().querySelectorAll('.rank-row__rank .visually-hidden')].map((r) => r.textContent);

afterEach(() => removePage(shown.root));

describe.skipIf(!coreBuilt())('the ranking list', () => {
  it('moves a goal with the arrows; the first row has no Move up and the last no Move down', async () => {
    shown = await showPage(<Flow start={[pick('Walk', 0), pick('Sleep', 1), pick('Water', 2)]} />);
    expect(root().querySelector('ol')?.getAttribute('aria-label')).toBe('My goals in rank order');
    expect(labelled('Move up: Walk')).toBeNull();
    expect(labelled('Move down: Water')).toBeNull();
    await act(() => labelled('Move down: Walk')!.click());
    expect(names()).toEqual(['Sleep', 'Walk', 'Water']);
    await act(() => labelled('Move up: Water')!.click());
    expect(held.map((p) => p.draft.name)).toEqual(['Sleep', 'Water', 'Walk']);
    expect(root().textContent).toContain('All 3 become active.');
  });

  it('picks a goal up with the keyboard, moves it down and drops it, saying each step', async () => {
    shown = await showPage(<Flow start={[pick('Walk', 0), pick('Sleep', 1), pick('Water', 2)]} />);
    // The page has no layout here: give each row a place, one under the other.
    const rows = () => [...root().querySelectorAll<HTMLElement>('.rank-row')];
    for (const row of rows()) {
      row.getBoundingClientRect = () => {
        const top = rows().indexOf(row) * 60;
        return { top, bottom: top + 50, left: 0, right: 600, width: 600, height: 50, x: 0, y: top, toJSON: () => ({}) };
      };
    }
    const handle = labelled('Drag to reorder: Walk')!;
    handle.focus();
    const key = (code: string) => act(() => handle.dispatchEvent(new KeyboardEvent('keydown', { code, key: code === 'Space' ? ' ' : code, bubbles: true })));
    const spoken = () => document.querySelector('[role="status"][aria-live]')?.textContent ?? '';
    await key('Space');
    await act(() => new Promise((done) => setTimeout(done, 0)));
    expect(spoken()).toContain('Picked up Walk. It is number 1 of 3.');
    await key('ArrowDown');
    await act(() => new Promise((done) => setTimeout(done, 0)));
    expect(spoken()).toContain('Walk is now number 2 of 3.');
    await key('Space');
    await act(() => new Promise((done) => setTimeout(done, 0)));
    expect(spoken()).toContain('Walk was dropped at number 2 of 3.');
    expect(names()).toEqual(['Sleep', 'Walk', 'Water']);
  });

  it('ranks after the scorecard\'s own active goals and puts the rest in Later', async () => {
    shown = await showPage(<Flow start={[pick('Walk', 0), pick('Sleep', 1), pick('Water', 2)]} activeGoals={4} />);
    expect(ranks()).toEqual(['Rank 5', 'Rank 6', 'Later']);
    expect(root().querySelector('.rank-notice')?.textContent).toBe(
      'Healthy Me already has 4 active goals. The top 2 here become active too, ranked after them.',
    );
    const divider = root().querySelector('.rank-later')!;
    expect(divider.nextElementSibling?.querySelector('.rank-row__name')?.textContent).toBe('Water');
    expect(root().querySelector('.rank-row.is-later [aria-expanded]')).toBeNull();
    expect(root().querySelector('.rank-note')?.textContent).toMatch(/^Rank 1 counts the most in your Healthy Me score\. Goals in Later/);
  });

  it('keeps the why, and steps the target no further than seven days a week', async () => {
    shown = await showPage(<Flow start={[pick('Walk', 0)]} />);
    expect(root().querySelector('.rank-row__no-why')?.textContent).toBe('No why yet');
    await act(() => root().querySelector<HTMLButtonElement>('[aria-expanded="false"]')!.click());
    const why = root().querySelector<HTMLTextAreaElement>('textarea')!;
    expect(why.placeholder).toBe('Why do I want this?');
    why.value = 'To keep up with my kids';
    await act(() => why.dispatchEvent(new Event('input', { bubbles: true })));
    expect(held[0]?.draft.why).toBe('To keep up with my kids');

    const more = labelled('More My target for Walk')!;
    await act(() => more.click());
    await act(() => more.click());
    const input = labelled('My target for Walk') as HTMLInputElement;
    expect(input.value).toBe('7');
    expect(held[0]?.draft.measures[0]?.target).toBe(7);
    expect(root().querySelector('.stepper__unit')?.textContent).toBe('days per week');
  });

  it('shows a target the plan cannot take at once, alerts, and keeps the last good one', async () => {
    shown = await showPage(<Flow start={[pick('Walk', 0)]} />);
    await act(() => root().querySelector<HTMLButtonElement>('[aria-expanded="false"]')!.click());
    const input = labelled('My target for Walk') as HTMLInputElement;
    input.value = '0';
    await act(() => input.dispatchEvent(new Event('input', { bubbles: true })));
    expect(input.value).toBe('0');
    expect(root().querySelector('[role="alert"]')?.textContent).toBe(
      'My target needs to be more than 0. Your plan keeps "6 days per week" until you choose another number.',
    );
    expect(held[0]?.draft.measures[0]?.target).toBe(6);
  });

  it('shows a feeling target as its face and stores twenty a face', async () => {
    const feeling: MeasureSpec = { kind: 'howItFeels', role: 'get', label: 'How rested I feel', unit: '', period: 'week', target: 70 };
    shown = await showPage(<Flow start={[pick('Rest', 0, feeling)]} />);
    await act(() => root().querySelector<HTMLButtonElement>('[aria-expanded="false"]')!.click());
    const faces = root().querySelector('[role="radiogroup"][aria-label="My target for Rest"]')!;
    expect(faces.querySelector<HTMLInputElement>('input[value="4"]')?.checked).toBe(true);
    await act(() => faces.querySelector<HTMLInputElement>('input[value="2"]')!.click());
    expect(held[0]?.draft.measures[0]?.target).toBe(40);
  });
});
