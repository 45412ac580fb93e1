// Which scorecards are chosen after pressing one chip.
import type { ScorecardId } from '../core/protocol';

/**
 * Pressing a chosen one removes it; another is added unless `max` are
 * chosen. The result keeps scorecard order (`order`, as the core gives it).
 */
export function toggledScorecards(
  chosen: readonly ScorecardId[],
  pressed: ScorecardId,
  max: number,
  order: readonly ScorecardId[],
): ScorecardId[] {
  if (chosen.includes(pressed)) return chosen.filter((id) => id !== pressed);
  if (chosen.length >= max) return [...chosen];
  return order.filter((id) => id === pressed || chosen.includes(id));
}
