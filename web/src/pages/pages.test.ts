import { describe, expect, it } from 'vitest';
import type { Route } from '../routes/route';
import { pageRoute } from './pages';

describe('the page a route shows', () => {
  it.each([
    [{ name: 'scorecard', id: 'money' }, { name: 'scorecard', id: 'money' }],
    [{ name: 'scorecard', id: 'work' }, { name: 'plans' }],
    [{ name: 'scorecard' }, { name: 'plans' }],
    [{ name: 'goal', id: 'g1' }, { name: 'goal', id: 'g1' }],
    [{ name: 'goal' }, { name: 'plans' }],
    [{ name: 'newGoal', id: 'work' }, { name: 'newGoal', id: 'work' }],
  ] as [Route, Route][])('for %j is %j', (route, shown) =>
    expect(pageRoute(route, ['healthy', 'people', 'money', 'better'])).toEqual(shown),
  );
});
