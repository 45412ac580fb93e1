// The review's first step: the week in one tile, then twelve weeks of each scorecard.
import { Face } from '../../app/Face';
import type { ReviewView } from '../../core/protocol';
import { Gauge, PointsChip, WeekBars } from '../../displays';

export function WhatMoved({ review }: { review: ReviewView }) {
  return (
    <>
      <WeekSummary review={review} />
      <WeekScorecards review={review} />
    </>
  );
}

export function WeekSummary({ review }: { review: ReviewView }) {
  return (
    <section class="tile review__summary" aria-label="Summary of the week">
      <Gauge score={review.overall.score} width={176} label="Overall" />
      <div class="review__summary-words">
        <p class="review__big">{review.overallScoreText}</p>
        <p>{review.overallLabel}</p>
        {review.overall.change !== null && (
          <p>
            <PointsChip delta={review.overall.change} suffix=" since the week before" />
          </p>
        )}
        <p>{review.summary}</p>
      </div>
    </section>
  );
}

export function WeekScorecards({ review }: { review: ReviewView }) {
  return (
    <section class="review__scorecards" aria-label="The four scorecards">
      <p class="quiet">{review.scorecardsLine}</p>
      <ul class="review__card-list">
        {review.scorecards.map((card) => (
          <li key={card.id} class="tile review__card" data-sc={card.id} data-hue={card.hue}>
            <div class="review__card-head">
              <Face face={card.face} size={36} title="" />
              <span>
                <strong>{card.name}</strong>
                <span class="quiet review__card-status">{card.status}</span>
              </span>
              {card.standing.change !== null && <PointsChip delta={card.standing.change} />}
            </div>
            <WeekBars labels={review.weekLabels} scores={card.standing.series} height={56} description={card.spoken} />
          </li>
        ))}
      </ul>
    </section>
  );
}
