import { describe, expect, it } from 'vitest';
import { parseRoute, routeHash, routeNames, type Route } from './route';

describe('parseRoute', () => {
  it.each<[string, Route | null]>([
    ['#home', { name: 'home' }],
    ['home', { name: 'home' }],
    ['#goal.g1', { name: 'goal', id: 'g1' }],
    ['#goal.g.1.x', { name: 'goal', id: 'g.1.x' }],
    ['#goal.', { name: 'goal' }],
    ['#newGoal.healthy', { name: 'newGoal', id: 'healthy' }],
    ['##home', null],
    ['#', null],
    ['', null],
    ['#Home', null],
    ['#newgoal', null],
    ['#nowhere.g1', null],
    ['#.g1', null],
  ])('%j gives %o', (text, route) => {
    expect(parseRoute(text)).toEqual(route);
  });

  it('never gives an empty id field', () => {
    expect(parseRoute('#goal.')).not.toHaveProperty('id');
  });
});

describe('routeHash', () => {
  it.each<[Route, string]>([
    [{ name: 'home' }, 'home'],
    [{ name: 'goal', id: 'g1' }, 'goal.g1'],
    [{ name: 'goal', id: '' }, 'goal'],
  ])('%o is written %j', (route, hash) => {
    expect(routeHash(route)).toBe(hash);
  });

  it.each(routeNames)('reads back what it writes for %s', (name) => {
    expect(parseRoute(`#${routeHash({ name })}`)).toEqual({ name });
    expect(parseRoute(`#${routeHash({ name, id: 'a.b' })}`)).toEqual({ name, id: 'a.b' });
  });
});
