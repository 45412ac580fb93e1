import { describe, expect, it } from 'vitest';
import { backTarget } from './back-target';
import type { Route } from './route';

const goals = [{ id: 'g1', scorecardId: 'money' as const }];

describe('backTarget', () => {
  it.each<[Route, Route | null]>([
    [{ name: 'goal', id: 'g1' }, { name: 'scorecard', id: 'money' }],
    [{ name: 'goal', id: 'gone' }, { name: 'plans' }],
    [{ name: 'goal' }, { name: 'plans' }],
    [{ name: 'scorecard', id: 'healthy' }, { name: 'plans' }],
    [{ name: 'newGoal', id: 'people' }, { name: 'scorecard', id: 'people' }],
    [{ name: 'newGoal' }, { name: 'plans' }],
    [{ name: 'review' }, { name: 'trends' }],
    [{ name: 'download' }, { name: 'settings' }],
    [{ name: 'kinfold', id: 'k1' }, { name: 'kinfold' }],
    [{ name: 'kinfold' }, null],
    [{ name: 'map' }, { name: 'home' }],
    ...(['home', 'plans', 'medos', 'notes', 'motivation', 'trends', 'approvals', 'community', 'start', 'settings'] as const).map(
      (name): [Route, null] => [{ name }, null],
    ),
  ])('from %o goes back to %o', (route, target) => {
    expect(backTarget(route, goals)).toEqual(target);
  });
});
