// "Why this score": a quiet disclosure under the score, closed at first,
// listing what the last completed week's score is made of, in the core's
// words: each way to know with its result and its weight.
import type { GoalWhy } from '../../core/protocol';
import { useBusinessTerms } from './use-business-terms';

export function WhyThisScore({ why }: { why: GoalWhy }) {
  const business = useBusinessTerms();
  return (
    <details class="goal-why">
      <summary>Why this score</summary>
      <div class="goal-why__body">
        <p>{why.summary}</p>
        {business && <p class="goal-quiet">{why.business}</p>}
        {why.rows.length > 0 && (
          <ul class="goal-why__rows">
            {why.rows.map((row) => (
              <li key={row.measureId} data-measure={row.measureId}>
                <span class="goal-why__label">{row.label}</span>
                <span class="goal-why__score">{row.scoreText}</span>
                <span class="goal-small">{row.everyday}</span>
                {business && <span class="goal-small goal-quiet">{row.business}</span>}
              </li>
            ))}
          </ul>
        )}
      </div>
    </details>
  );
}
