// The review's third step: every waiting proposal but the review itself, as cards.
import { Check } from 'lucide-preact';
import type { ReviewView } from '../../core/protocol';
import { ProposalCard } from '../approvals/ProposalCard';

export function WhatToAdjust({ review }: { review: ReviewView }) {
  if (review.cards.length === 0)
    return (
      <div class="tile review__nothing">
        <Check size={28} aria-hidden="true" class="review__tick" />
        <p>
          <strong>Nothing to adjust.</strong>
        </p>
        <p class="quiet">Ovrin has no proposal waiting. Your plan stays as it is.</p>
      </div>
    );
  return (
    <div class="approvals__cards">
      {review.cards.map((card) => (
        <ProposalCard key={card.id} card={card} level={3} />
      ))}
    </div>
  );
}
