// The overview's parts on their own: the plan's reading, the scorecard tiles
// and the save button.
import { render } from 'preact';
import { act } from 'preact/test-utils';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { Plan } from '../core/protocol';
import { reading, sampleOverview } from './fake-core';
import fixturePlan from './fixture-plan.json';
import { SavePlanButton } from './SavePlanButton';
import { ScorecardTile } from './ScorecardTile';
import { ScoreSummary } from './ScoreSummary';

const plan = fixturePlan as unknown as Plan;
let root: HTMLElement;
const settle = () => new Promise<void>((resolve) => setTimeout(resolve, 0));

function show(content: preact.ComponentChildren) {
  root = document.createElement('div');
  document.body.append(root);
  act(() => render(<>{content}</>, root));
  return root;
}

afterEach(() => {
  render(null, root);
  root.remove();
  delete window.__LUMARO_SHELL__;
  vi.restoreAllMocks();
});

describe('the overview parts', () => {
  it('show the plan and each scorecard as the core reads them', () => {
    const page = show(
      <>
        <ScoreSummary reading={sampleOverview.plan} />
        {sampleOverview.scorecards.map((card) => (
          <ScorecardTile key={card.id} card={card} />
        ))}
      </>,
    );
    expect(page.querySelector('[data-testid=plan-score]')?.textContent).toBe('72%');
    const tiles = [...page.querySelectorAll('article.scorecard')];
    expect(tiles.map((t) => t.querySelector('h3')?.textContent)).toEqual(['Healthy Me', 'Me and People', 'Money and Me', 'A Better Me']);
    expect(tiles[2]?.textContent).toContain('Off course · Time to adjust the route');
    expect(tiles[3]?.querySelector('svg.face')?.getAttribute('data-face')).toBe('none');
  });

  it('show text from the plan as text, never as markup', () => {
    const named = { ...sampleOverview.scorecards[0]!, name: '<img src=x onerror=alert(1)>Body', question: '<b>Why?</b>' };
    const page = show(
      <>
        <ScoreSummary reading={reading('good', '<i>Good</i>', 'Close', '72%')} />
        <ScorecardTile card={named} />
      </>,
    );
    expect(page.querySelector('img, b, i')).toBeNull();
    expect(page.querySelector('article h3')?.textContent).toBe('<img src=x onerror=alert(1)>Body');
    expect(page.textContent).toContain('<i>Good</i>');
  });

  it.each([
    ['saved', () => Promise.resolve('/home/sam/Downloads/lumaro-plan.json'), 'Saved.'],
    ['refused', () => Promise.reject(new Error('No room left on the disk')), 'Could not save the file.'],
  ])('save the plan through the shell and say when it was %s', async (_, invoke, message) => {
    const spy = vi.fn(invoke);
    window.__LUMARO_SHELL__ = { invoke: spy };
    const page = show(<SavePlanButton plan={plan} />);
    const status = page.querySelector('.save-plan [role=status]');
    expect(status?.getAttribute('aria-live')).toBe('polite');
    expect(status?.textContent).toBe('');

    await act(async () => {
      page.querySelector<HTMLButtonElement>('.save-plan button')?.click();
      await settle();
    });

    expect(status?.textContent).toBe(message);
    const [command, args] = spy.mock.calls[0] as unknown as [string, { filename: string; contents: string }];
    expect(command).toBe('save_to_downloads');
    expect(args.filename).toBe('lumaro-plan.json');
    expect(JSON.parse(args.contents)).toEqual(plan);
  });
});
