// One scorecard's reading. The hue marks the tile so the style sheet can
// colour it; a hue it does not know simply leaves the neutral colours.
import type { ScorecardReading } from '../core/protocol';
import { Face } from './Face';

export function ScorecardTile({ card }: { card: ScorecardReading }) {
  const titleId = `scorecard-${card.id}`;
  return (
    <article class="scorecard" data-sc={card.id} data-hue={card.hue} aria-labelledby={titleId}>
      <h3 id={titleId} class="scorecard__name">{card.name}</h3>
      <p class="scorecard__question">{card.question}</p>
      <div class="scorecard__reading">
        <Face face={card.face} size={44} title="" />
        <div>
          <p class="scorecard__score" data-testid="scorecard-score">{card.scoreText}</p>
          <p class="reading">
            <strong>{card.word}</strong>
            {card.meaning && <span> · {card.meaning}</span>}
          </p>
        </div>
      </div>
    </article>
  );
}
