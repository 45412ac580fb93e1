// One bar per scorecard: its name in its own colour, a track with the
// score's fill in its face colour, and the score or "Not yet".
import type { ScorecardId } from '../core/protocol';
import { balanceFill } from './geometry';
import { faceColour, useDisplayWords } from './use-display-words';

export type BalanceItem = {
  scorecardId: ScorecardId;
  name: string;
  score: number | null;
  /** The hue the plan gives the scorecard, when it is not the scorecard's own. */
  hue?: string;
};

export type BalanceBarsProps = { items: BalanceItem[] };

export function BalanceBars({ items }: BalanceBarsProps) {
  const words = useDisplayWords('balanceWords', {
    items: items.map((item) => ({ id: item.scorecardId, name: item.name, score: item.score })),
  });
  if (!words) return null;
  return (
    <div class="balance-bars" role="img" aria-label={words.spoken}>
      {words.items.map((row, i) => {
        const score = items[i]?.score ?? null;
        return (
          <div key={row.id} class="balance-bars__row" data-sc={row.id} data-hue={items[i]?.hue} data-face={row.face}>
            <span class="balance-bars__name">{row.name}</span>
            <svg class="balance-bars__track" viewBox="0 0 100 10" preserveAspectRatio="none" aria-hidden="true" focusable="false">
              <rect x="0" y="0" width="100" height="10" rx="5" fill="var(--surface-3)" />
              {score !== null && (
                <rect class="balance-bars__fill" x="0" y="0" width={balanceFill(score)} height="10" rx="5" fill={faceColour(row.face)} />
              )}
            </svg>
            <span class="balance-bars__value">{row.value}</span>
          </div>
        );
      })}
    </div>
  );
}
