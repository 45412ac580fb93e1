// "Why this score": closed at first; each counted goal with its score, its
// rank weight and the points it adds, and the one that pulled the score down
// most, in the core's words.
import type { ScorecardWhy } from '../../core/protocol';

export function WhyThisScore({ why, business }: { why: ScorecardWhy; business: boolean }) {
  return (
    <details class="sc-why">
      <summary>Why this score</summary>
      <div class="sc-why__body">
        <p>{why.summary}</p>
        {business && <p class="sc-quiet">{why.business}</p>}
        {why.pulledDown && <p>{why.pulledDown}</p>}
        {why.score !== null && (
          <ul class="sc-why__rows">
            {why.rows.map((row) => (
              <li key={row.goalId} data-goal={row.goalId} class={row.pulledDown ? 'is-low' : undefined}>
                <span class="sc-why__name">{row.name}</span>
                <span class="sc-why__score">{row.scoreText}</span>
                <span class="sc-small">{row.everyday}</span>
                {business && <span class="sc-small sc-quiet">{row.business}</span>}
              </li>
            ))}
          </ul>
        )}
      </div>
    </details>
  );
}
