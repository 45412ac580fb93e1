// The ranking's rules that are not drawing: the new order of a move, and the
// spoken announcements filled from the core's templates.
import type { ScorecardAnnouncements } from '../../core/protocol';

/** The order with the goal at `from` taken out and put in at `to`; null when nothing moves. */
export function movedOrder(ids: readonly string[], from: number, to: number): string[] | null {
  if (from === to || from < 0 || to < 0 || from >= ids.length || to >= ids.length) return null;
  const order = [...ids];
  const [moved] = order.splice(from, 1);
  order.splice(to, 0, moved as string);
  return order;
}

/** A template with {goal}, {n} and {m} filled in. */
export function announce(template: string, goal: string, n: number, m: number): string {
  return template.replaceAll('{goal}', goal).replaceAll('{n}', String(n)).replaceAll('{m}', String(m));
}

/** Each announcement of a move, for the goal with `id` among `ids`. */
export function announcer(words: ScorecardAnnouncements, ids: readonly string[], names: ReadonlyMap<string, string>) {
  const m = ids.length;
  const name = (id: string) => names.get(id) ?? words.unknownGoal;
  const rank = (id: string) => ids.indexOf(id) + 1;
  return {
    pickUp: (id: string) => announce(words.pickUp, name(id), rank(id), m),
    /** Over its own row there is nothing to say. */
    over: (id: string, overId: string | null) =>
      overId === null || overId === id ? undefined : announce(words.over, name(id), rank(overId), m),
    drop: (id: string, overId: string | null) =>
      overId === null ? announce(words.putBack, name(id), 0, m) : announce(words.drop, name(id), rank(overId), m),
    cancel: (id: string) => announce(words.cancel, name(id), rank(id), m),
  };
}
