// The four scorecard tiles, two by two: a gauge, the face and a sparkline for
// each scorecard in use, an invitation to set up the others.
import { ChevronRight } from 'lucide-preact';
import { memo } from 'preact/compat';
import type { HomeScorecard, HomeView } from '../../core/protocol';
import { ChangeLine, FittedSparkline, Gauge, ViewFace } from '../../displays';

type Props = { scorecards: HomeView['scorecards']; floor: number; onOpen: (card: HomeScorecard) => void };

export const ScorecardTiles = memo(function ScorecardTiles({ scorecards, floor, onOpen }: Props) {
  return (
    <section class="home-tiles" aria-label="My four scorecards">
      {scorecards.map((card) => (
        <TileButton key={card.id} card={card} floor={floor} onOpen={onOpen} />
      ))}
    </section>
  );
});

/** One tile; a check-in moves one scorecard, and only its tile draws again. */
const TileButton = memo(function TileButton({ card, floor, onOpen }: { card: HomeScorecard; floor: number; onOpen: Props['onOpen'] }) {
  return (
    <button
      type="button"
      class={`home-card home-tile${card.empty ? ' is-empty' : ''}`}
      style={{ '--tile-hue': `var(--hue-${card.hue}, var(--brand))` }}
      data-scorecard={card.id}
      onClick={() => onOpen(card)}
    >
      {card.empty ? <Invitation card={card} /> : <Tile card={card} floor={floor} />}
    </button>
  );
});

function Invitation({ card }: { card: HomeScorecard }) {
  return (
    <>
      <span class="home-tile__name">{card.name}</span>
      <Gauge score={null} width={176} label={card.name} />
      <span class="home-quiet">{card.question}</span>
      <span class="home-tile__setup">{card.setUp}</span>
    </>
  );
}

function Tile({ card, floor }: { card: HomeScorecard; floor: number }) {
  const { reading } = card;
  return (
    <>
      <span class="home-tile__name">
        {card.name}
        <ChevronRight size={16} aria-hidden="true" />
      </span>
      <Gauge score={reading.view.score} provisional={reading.provisional} width={176} label={card.name} />
      <span class={`home-tile__score${reading.provisional ? ' is-soft' : ''}`} data-testid="scorecard-score">
        {reading.scoreText}
      </span>
      <span class="home-face-line">
        <ViewFace view={reading.view} size={22} />
        <span class="home-face-word">{reading.word}</span>
      </span>
      <FittedSparkline values={reading.view.series} label={card.sparkLabel} height={44} min={floor} />
      <span class="home-tile__foot">
        <span class="home-quiet">Last 12 weeks</span>
        <ChangeLine view={reading.view} />
      </span>
    </>
  );
}
