import { describe, expect, it } from 'vitest';
import { emptyFlowEntry, withFlow } from '../../store/flow-memory';
import { withOpen, withOrder } from './flow-entry';

describe('a flow entry', () => {
  it("keeps the person's order, and from then on it comes first", () => {
    expect(withOrder(emptyFlowEntry, ['b', 'a'])).toMatchObject({ order: ['b', 'a'], orderTouched: true });
  });

  it('remembers each person opened once, in the order opened', () => {
    const twice = withOpen(withOpen(withOpen(emptyFlowEntry, 'p-1'), 'p-2'), 'p-1');
    expect(twice).toMatchObject({ openId: 'p-1', opened: ['p-1', 'p-2'] });
  });

  it('is taken out of the memory when its flow finishes', () => {
    const memory = withFlow({}, 'k', emptyFlowEntry);
    expect(withFlow(memory, 'k', null)).toEqual({});
    expect(memory).toEqual({ k: emptyFlowEntry });
  });
});
