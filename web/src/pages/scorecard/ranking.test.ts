import { describe, expect, it } from 'vitest';
import { announcer, movedOrder } from './ranking';

const ids = ['a', 'b', 'c'];

describe('movedOrder', () => {
  it.each([
    { from: 2, to: 0, order: ['c', 'a', 'b'] },
    { from: 0, to: 2, order: ['b', 'c', 'a'] },
    { from: 1, to: 0, order: ['b', 'a', 'c'] },
    { from: 1, to: 1, order: null },
    { from: 0, to: -1, order: null },
    { from: 2, to: 3, order: null },
  ])('moves $from to $to', ({ from, to, order }) => {
    expect(movedOrder(ids, from, to)).toEqual(order);
  });
});

describe('announcer', () => {
  const say = announcer(
    {
      instructions: '',
      pickUp: 'Picked up {goal}, rank {n} of {m}.',
      over: '{goal} is over rank {n} of {m}.',
      drop: '{goal} is now rank {n} of {m}.',
      putBack: '{goal} was put back.',
      cancel: 'Moving was cancelled. {goal} is back at rank {n}.',
      unknownGoal: 'The goal',
    },
    ids,
    new Map([
      ['a', 'Walk'],
      ['c', 'Sleep'],
    ]),
  );

  it('fills each announcement from the ranks of the list', () => {
    expect(say.pickUp('c')).toBe('Picked up Sleep, rank 3 of 3.');
    expect(say.over('c', 'a')).toBe('Sleep is over rank 1 of 3.');
    expect(say.over('c', 'c')).toBeUndefined();
    expect(say.drop('c', 'a')).toBe('Sleep is now rank 1 of 3.');
    expect(say.drop('c', null)).toBe('Sleep was put back.');
    expect(say.cancel('a')).toBe('Moving was cancelled. Walk is back at rank 1.');
  });

  it('names a goal it cannot find "The goal"', () => {
    expect(say.pickUp('b')).toBe('Picked up The goal, rank 2 of 3.');
  });
});
