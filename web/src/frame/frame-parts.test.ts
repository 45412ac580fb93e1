// Small rules of the frame: where Tab goes in a dialog, which navigation item
// is current, and the phone's page name.
import { describe, expect, it } from 'vitest';
import type { ResolvedScorecard } from '../core/protocol';
import type { Route } from '../routes/route';
import { nextInCycle } from './dialog-focus';
import { phoneTitle } from './Frame';
import { isCurrent, moreItems, railMain, railSecond } from './nav-items';

describe('Tab inside a dialog', () => {
  const box = document.createElement('div');
  box.innerHTML = '<button id="a">A</button><p id="text">words</p><button id="b">B</button><button id="c">C</button>';
  document.body.append(box);
  const [a, b, c] = ['a', 'b', 'c'].map((id) => document.getElementById(id)!);
  const text = document.getElementById('text')!;
  const items = [a!, b!, c!];

  it.each([
    ['a', false, 'b'],
    ['c', false, 'a'],
    ['a', true, 'c'],
    ['b', true, 'a'],
  ])('goes from %s (backwards: %s) to %s, wrapping at the ends', (from, backwards, to) => {
    expect(nextInCycle(items, document.getElementById(from), backwards)?.id).toBe(to);
  });

  it('moves on from an element Tab does not reach by where it sits, enters from outside at an end, and has nowhere to go when empty', () => {
    expect(nextInCycle(items, text, false)?.id).toBe('b');
    expect(nextInCycle(items, text, true)?.id).toBe('a');
    expect(nextInCycle(items, box, false)?.id).toBe('a');
    expect(nextInCycle(items, null, true)?.id).toBe('c');
    expect(nextInCycle([], a!, false)).toBeNull();
  });
});

describe('the navigation', () => {
  const current = (route: Route) => [...railMain, ...railSecond].filter((item) => isCurrent(item, route)).map((item) => item.label);
  it.each([
    [{ name: 'home' }, ['Home']],
    [{ name: 'goal', id: 'g1' }, ['Lumaro']],
    [{ name: 'newGoal' }, ['Lumaro']],
    [{ name: 'review' }, ['Reports']],
    [{ name: 'download' }, ['Settings']],
    [{ name: 'kinfold', id: 'k1' }, ['Kinfold']],
  ] as [Route, string[]][])('marks %j as %j', (route, labels) => expect(current(route)).toEqual(labels));

  it('lists the nine More places in their order', () => {
    expect(moreItems.map((item) => item.label)).toEqual([
      'Me Notes', 'Motivation', 'Reports', 'How it connects', 'Ovrin', 'Kinfold', 'Vo Vezizuvuv', 'Getting Started', 'Settings',
    ]);
  });
});

describe('the phone page name', () => {
  const cards = [{ id: 'healthy', name: 'Strong Me', businessName: 'Internal process' }] as ResolvedScorecard[];
  it.each([
    [{ name: 'scorecard', id: 'healthy' }, 'Strong Me', true, 'Strong Me (Internal process)'],
    [{ name: 'scorecard', id: 'healthy' }, 'Strong Me', false, 'Strong Me'],
    [{ name: 'scorecard', id: 'work' }, 'Lumaro', true, 'Lumaro'],
    [{ name: 'goal', id: 'g1' }, 'Goal', true, 'Goal'],
  ] as [Route, string, boolean, string][])('on %j titled %s with business terms %s reads %s', (route, title, terms, shown) =>
    expect(phoneTitle(route, title, cards, terms)).toBe(shown),
  );
});
