// Two wide tiles for the features that need an account service.
import { ChevronRight, HeartHandshake, Users } from 'lucide-preact';
import { memo } from 'preact/compat';

type Props = { compact?: boolean; withCommunity: boolean; onKinfold: () => void; onCommunity: () => void };

/** The same on every visit: drawn again only when its props change. */
export const ServiceTiles = memo(function ServiceTiles({ compact = false, withCommunity, onKinfold, onCommunity }: Props) {
  return (
    <>
      <button type="button" class={`home-card home-service${compact ? ' is-compact' : ''}`} onClick={onKinfold}>
        <HeartHandshake size={28} aria-hidden="true" />
        <span class="home-service__text">
          <span class="home-service__name">Kinfold</span>
          <span class="home-small">A plan two or more of you share: a business, a club, a family</span>
        </span>
        <ChevronRight size={18} aria-hidden="true" />
      </button>
      {withCommunity && (
        <button type="button" class="home-card home-service" onClick={onCommunity}>
          <Users size={28} aria-hidden="true" />
          <span class="home-service__text">
            <span class="home-service__name">Vo Vezizuvuv</span>
            <span class="home-small">Goals other people built and offered, approved first, ready to add to your plan</span>
          </span>
          <ChevronRight size={18} aria-hidden="true" />
        </button>
      )}
    </>
  );
});
