// The rules of a number stepper: every value, typed or stepped, held between
// the limits; anything that is not a number reads as 0.

export type StepperLimits = { min: number; max: number };

export function heldNumber(value: number, { min, max }: StepperLimits): number {
  const number = Number.isFinite(value) ? value : 0;
  return Math.min(max, Math.max(min, number));
}

/** A typed text as a number; empty or unreadable text is 0. */
export function typedNumber(text: string): number {
  const trimmed = text.trim();
  if (trimmed === '') return 0;
  const number = Number(trimmed);
  return Number.isFinite(number) ? number : 0;
}

/** One step up or down, free of binary fractions (0.1 + 0.2 gives 0.3). */
export function stepped(value: number, step: number, direction: 1 | -1, limits: StepperLimits): number {
  const from = Number.isFinite(value) ? value : 0;
  const decimals = Math.max(decimalsOf(from), decimalsOf(step));
  const next = Number((from + direction * step).toFixed(decimals));
  return heldNumber(next, limits);
}

function decimalsOf(n: number): number {
  const text = String(n);
  const dot = text.indexOf('.');
  return dot === -1 || text.includes('e') ? 0 : Math.min(10, text.length - dot - 1);
}
