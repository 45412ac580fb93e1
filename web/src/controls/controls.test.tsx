// The rules inside the shared controls: stepper limits, scorecard choice,
// agree-scale words, the two-press button's window, and the step dots.
import { render } from 'preact';
import { act } from 'preact/test-utils';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { agreeLabels } from './AgreeScale';
import { ConfirmButton } from './ConfirmButton';
import { heldNumber, stepped, typedNumber } from './number-stepper';
import { NumberStepper } from './NumberStepper';
import { toggledScorecards } from './scorecard-choice';
import { StepDots } from './StepDots';

const root = document.createElement('div');
document.body.append(root);
afterEach(() => {
  act(() => render(null, root));
  vi.useRealTimers();
});

describe('the number stepper', () => {
  const limits = { min: 0, max: 10 };
  it.each([
    [4, 4],
    [-3, 0],
    [12, 10],
    [Number.NaN, 0],
    [Number.POSITIVE_INFINITY, 0],
  ])('holds %s as %s', (value, held) => expect(heldNumber(value, limits)).toBe(held));

  it.each([
    ['7', 7],
    [' 2.5 ', 2.5],
    ['', 0],
    ['abc', 0],
    ['1e3', 1000],
  ])('reads the typed text %j as %s', (text, number) => expect(typedNumber(text)).toBe(number));

  it.each([
    [0.1, 0.2, 1, 0.3],
    [9.5, 1, 1, 10],
    [0, 1, -1, 0],
    [Number.NaN, 1, 1, 1],
  ])('steps %s by %s (direction %s) to %s, within the limits', (value, step, direction, next) =>
    expect(stepped(value, step, direction as 1 | -1, limits)).toBe(next),
  );

  it('sends every typed value held between min and max, and labels its buttons', () => {
    const sent: number[] = [];
    act(() => render(<NumberStepper value={3} onChange={(v) => sent.push(v)} max={5} label="Glasses" unit="glasses" />, root));
    const input = root.querySelector('input')!;
    expect(input.getAttribute('aria-label')).toBe('Glasses');
    act(() => {
      input.value = '9';
      input.dispatchEvent(new Event('input', { bubbles: true }));
    });
    act(() => root.querySelector<HTMLButtonElement>('[aria-label="More Glasses"]')!.click());
    act(() => root.querySelector<HTMLButtonElement>('[aria-label="Less Glasses"]')!.click());
    expect(sent).toEqual([5, 4, 2]);
  });
});

describe('the scorecard picker choice', () => {
  it.each([
    [['healthy', 'money'], 'healthy', 4, ['money']],
    [['money'], 'healthy', 4, ['healthy', 'money']],
    [['better', 'people'], 'money', 2, ['better', 'people']],
    [[], 'better', 1, ['better']],
  ] as const)('from %j pressing %s (max %s) gives %j', (chosen, pressed, max, result) =>
    expect(toggledScorecards(chosen, pressed, max, ['healthy', 'people', 'money', 'better'])).toEqual(result),
  );
});

describe('the agree scale', () => {
  it('names its stops by agreement, or by the two ends given', () => {
    expect(agreeLabels()).toEqual({
      stops: ['Strongly disagree', 'Disagree', 'In between', 'Agree', 'Strongly agree'],
      captions: ['Strongly disagree', 'Strongly agree'],
    });
    expect(agreeLabels(['Alone', 'With others'])).toEqual({
      stops: ['Alone', 'Leaning toward: Alone', 'In between', 'Leaning toward: With others', 'With others'],
      captions: ['Alone', 'With others'],
    });
  });
});

describe('the confirm button', () => {
  const button = () => root.querySelector('button')!;

  it('asks on the first press, acts once on a second within 4 s, and forgets after 4 s', () => {
    vi.useFakeTimers();
    const confirmed = vi.fn();
    act(() => render(<ConfirmButton label="Remove" confirmLabel="Yes, remove it" onConfirm={confirmed} />, root));
    act(() => button().click());
    expect(button().textContent).toBe('Yes, remove it');
    act(() => {
      vi.advanceTimersByTime(3999);
    });
    act(() => button().click());
    expect(confirmed).toHaveBeenCalledTimes(1);
    expect(button().textContent).toBe('Remove');

    act(() => button().click());
    act(() => {
      vi.advanceTimersByTime(4000);
    });
    expect(button().textContent).toBe('Remove');
    act(() => button().click());
    expect(confirmed).toHaveBeenCalledTimes(1);
  });
});

describe('the step dots', () => {
  it('number the steps, check the passed ones and mark the current one', () => {
    act(() => render(<StepDots total={4} current={2} labels={['Why', 'What', 'How', 'When']} />, root));
    const list = root.querySelector('ol')!;
    expect(list.getAttribute('aria-label')).toBe('Step 3 of 4');
    const steps = [...list.querySelectorAll('li')];
    expect(steps.map((step) => step.getAttribute('aria-current'))).toEqual([null, null, 'step', null]);
    expect(steps.map((step) => step.querySelector('.step-dots__dot')!.textContent)).toEqual(['', '', '3', '4']);
    expect(steps[0]!.querySelector('[aria-label="Step 1, done"]')).not.toBeNull();
    expect(steps.map((step) => step.querySelector('.step-dots__label')!.textContent)).toEqual(['Why', 'What', 'How', 'When']);
  });
});
