// The review's second step: the goals that slipped, and those with no check-in last week.
import { ChevronRight } from 'lucide-preact';
import { useApp } from '../../app/app-context';
import { Face } from '../../app/Face';
import type { ReviewView } from '../../core/protocol';
import { TermLabel } from '../../controls/TermLabel';
import { PointsChip } from '../../displays';

export function WhatSlipped({ review }: { review: ReviewView }) {
  const { store } = useApp();
  return (
    <>
      {review.slipped.length > 0 ? (
        <ul class="review__rows" aria-label="Goals that slipped">
          {review.slipped.map((row) => (
            <li key={row.goalId} class="tile review__row">
              <Face face={row.face} size={40} title="" />
              <div class="review__row-words">
                <strong>{row.name}</strong>
                <span>
                  <strong>{row.faceWord}</strong>
                  {row.scoreText && `, ${row.scoreText}`}
                </span>
                <span class="chip-row">
                  {row.standing.change !== null && <PointsChip delta={row.standing.change} />}
                  <span class="chip">{row.paceText}</span>
                  <span class="quiet">{row.scorecardName}</span>
                </span>
                {row.why && (
                  <span>
                    <TermLabel term="why" /> {row.why}
                  </span>
                )}
              </div>
              <button type="button" class="quiet-button" aria-label={row.openSpoken} onClick={() => store.navigate('goal', row.goalId)}>
                Open goal <ChevronRight size={16} aria-hidden="true" />
              </button>
            </li>
          ))}
        </ul>
      ) : (
        <div class="tile review__nothing">
          <Face face="great" size={40} title="" />
          <p>
            <strong>Nothing slipped last week.</strong>
          </p>
          <p class="quiet">Every goal with a check-in held or rose. On to the next step.</p>
        </div>
      )}
      {review.quiet.length > 0 && (
        <section class="review__quiet" aria-labelledby="review-quiet">
          <h3 id="review-quiet">No check-in last week</h3>
          <p class="quiet">
            These have no score for the week, which is not the same as zero. A check-in today gets them moving again.
          </p>
          <ul class="review__rows">
            {review.quiet.map((row) => (
              <li key={row.goalId} class="tile review__row">
                <Face face="none" size={32} title="" />
                <div class="review__row-words">
                  <strong>{row.name}</strong>
                  <span class="quiet">{row.scorecardName}</span>
                </div>
                <button type="button" class="button button--small" aria-label={row.checkInSpoken} onClick={() => store.openCheckIn(row.measureId)}>
                  Check in
                </button>
              </li>
            ))}
          </ul>
        </section>
      )}
    </>
  );
}
