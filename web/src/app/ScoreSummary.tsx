// The whole plan's reading: score, face, word and meaning, as the core gave them.
import type { ScoreReading } from '../core/protocol';
import { Face } from './Face';

export function ScoreSummary({ reading }: { reading: ScoreReading }) {
  return (
    <section class="plan-score" aria-labelledby="plan-score-title" data-face={reading.face}>
      <h2 id="plan-score-title" class="eyebrow">My whole plan</h2>
      <div class="plan-score__body">
        <Face face={reading.face} size={72} title="" />
        <div>
          <p class="plan-score__number" data-testid="plan-score">{reading.scoreText}</p>
          <p class="reading">
            <strong>{reading.word}</strong>
            {reading.meaning && <span> · {reading.meaning}</span>}
          </p>
        </div>
      </div>
    </section>
  );
}
