// The weekly review: last week against the week before, in four steps. Its
// facts and words come from the core's `review` view; the page keeps which
// step is showing (in the store, so leaving and coming back in the same week
// resumes there) and which of next week's steps are ticked.
import { useEffect, useRef, useState } from 'preact/hooks';
import { ArrowRight, Check } from 'lucide-preact';
import { useApp, useStoreSelect } from '../../app/app-context';
import { usePageView } from '../../app/use-page-view';
import { ViewError } from '../../app/ViewError';
import type { ReviewView } from '../../core/protocol';
import { StepDots } from '../../controls/StepDots';
import { WhatMoved, WeekSummary, WeekScorecards } from './WhatMoved';
import { WhatSlipped } from './WhatSlipped';
import { WhatToAdjust } from './WhatToAdjust';
import { NextWeek } from './NextWeek';
import '../approvals/approvals.css';
import './review.css';

export const stepLabels = ['What moved', 'What slipped', 'What to adjust', 'Next week'] as const;

const stepLines = [
  null,
  'Goals that fell five points or more, or are behind pace. Each one is a place to adjust the route.',
  'Ovrin proposes and you approve. Nothing in your plan changes until you do.',
  'The vital few: the small steps most likely to move your scores. Add the ones you want as Me Dos.',
];

export function ReviewPage() {
  const view = usePageView('review', {});
  const [reading, setReading] = useState(false);
  if (!view.ok) return <ViewError what="The weekly review" error={view.error} />;
  const review = view.value;
  const showSteps = review.hasHistory && (!review.done || reading);
  return (
    <div class="page review">
      <header class="review__head">
        <h1 class="page__title">What changed this week?</h1>
        <p class="quiet">{review.hasHistory && review.done && !reading ? review.doneLine : review.line}</p>
      </header>
      {!review.hasHistory ? (
        <FirstReview review={review} />
      ) : showSteps ? (
        <ReviewSteps review={review} reading={reading} onClose={() => setReading(false)} />
      ) : (
        <ReviewDone review={review} onRead={() => setReading(true)} />
      )}
    </div>
  );
}

function FirstReview({ review }: { review: ReviewView }) {
  const { store } = useApp();
  return (
    <section class="tile review__empty" aria-labelledby="review-first">
      <h2 id="review-first">Your first review opens after your first full week.</h2>
      <p>A review compares one finished week with the week before, so it opens once you have a full week behind you.</p>
      <button
        type="button"
        class="button button--primary"
        onClick={() => (review.emptyAction === 'Get started' ? store.navigate('start') : store.openCheckIn())}
      >
        {review.emptyAction}
      </button>
    </section>
  );
}

function ReviewDone({ review, onRead }: { review: ReviewView; onRead: () => void }) {
  return (
    <>
      <section class="tile review__done" aria-labelledby="review-done">
        <Check size={28} aria-hidden="true" class="review__tick" />
        <h2 id="review-done">This week's review is done</h2>
        <p>{review.doneText}</p>
        <button type="button" class="button" onClick={onRead}>
          Read it again
        </button>
      </section>
      <WeekSummary review={review} />
      <WeekScorecards review={review} />
    </>
  );
}

function ReviewSteps({ review, reading, onClose }: { review: ReviewView; reading: boolean; onClose: () => void }) {
  const { store } = useApp();
  const reviewPlace = useStoreSelect((state) => state.reviewPlace);
  // Reading again starts at the first step and is not remembered.
  const [readingStep, setReadingStep] = useState(0);
  const remembered = reviewPlace?.week === review.thisWeek ? reviewPlace.step : 0;
  const step = reading ? readingStep : remembered;
  const heading = useRef<HTMLHeadingElement>(null);
  const first = useRef(true);

  useEffect(() => {
    if (first.current) {
      first.current = false;
      return;
    }
    heading.current?.focus();
    window.scrollTo?.(0, 0);
  }, [step]);

  const goTo = (next: number) => {
    if (reading) setReadingStep(next);
    else store.rememberReviewPlace({ week: review.thisWeek, step: next });
  };

  const finish = () => {
    if (reading) {
      onClose();
      return;
    }
    const done = store.finishReview(review.thisWeek);
    if (!done.ok) {
      store.toast(done.error);
      return;
    }
    store.rememberReviewPlace(null);
    store.toast('Review done. 10 points', 'good');
    store.navigate('home');
  };

  const line = step === 0 ? `How the week of ${review.range} compares with the week before.` : stepLines[step];
  return (
    <section class="review__steps" aria-labelledby="review-step-title">
      <StepDots total={4} current={step} labels={stepLabels} />
      <h2 id="review-step-title" ref={heading} tabIndex={-1} class="review__step-title">
        {stepLabels[step]}
      </h2>
      <p class="quiet">{line}</p>
      {step === 0 && <WhatMoved review={review} />}
      {step === 1 && <WhatSlipped review={review} />}
      {step === 2 && <WhatToAdjust review={review} />}
      {step === 3 && <NextWeek review={review} />}
      <div class="review__foot">
        {step > 0 && (
          <button type="button" class="button" onClick={() => goTo(step - 1)}>
            Back
          </button>
        )}
        <span class="quiet review__count">Step {step + 1} of 4</span>
        {step < 3 ? (
          <button type="button" class="button button--primary" onClick={() => goTo(step + 1)}>
            Continue <ArrowRight size={16} aria-hidden="true" />
          </button>
        ) : (
          <button type="button" class="button button--primary" onClick={finish}>
            {reading ? 'Close the review' : 'Finish review'}
          </button>
        )}
      </div>
    </section>
  );
}
