import { describe, expect, it } from 'vitest';
import type { Plan } from '../core/protocol';
import { isBlankPlan, isRealPlan } from './plan-facts';
import { blankPlan, sample } from './test-plans';

const blank = blankPlan(1);
const withProfile = (fields: Partial<Plan['profile']>): Plan => ({ ...blank, profile: { ...blank.profile, ...fields } });

describe('blank and real plans, as the core tells them', () => {
  it.each<[string, Plan, boolean]>([
    ['a new empty plan', blank, true],
    ['a name of spaces only', withProfile({ name: '  \t ' }), true],
    ['goal lines of spaces, keepsakes and points', { ...blank, goalLines: { 'short-1': ' ' }, motivation: [{} as never], points: [{} as never] }, true],
    ['no goal lines at all', { ...blank, goalLines: undefined }, true],
    ['a name', withProfile({ name: 'Ada' }), false],
    ['getting started done', withProfile({ onboardingDone: true }), false],
    ['a goal line', { ...blank, goalLines: { 'long-1': 'Walk more' } }, false],
    ['a reflection answer', { ...blank, reflection: { q1: 3 } }, false],
    ['a list', { ...blank, lists: [{} as never] }, false],
    ['the example plan', sample(), false],
  ])('%s', (_, plan, blankOne) => {
    expect(isBlankPlan(plan)).toBe(blankOne);
    expect(isRealPlan(plan)).toBe(!blankOne && !plan.isSample);
  });

  it('no plan is not real', () => {
    expect(isRealPlan(null)).toBe(false);
  });
});
