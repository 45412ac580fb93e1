// Twelve weeks of each scorecard, two by two.
import { ChevronRight } from 'lucide-preact';
import { memo } from 'preact/compat';
import { useApp } from '../../app/app-context';
import type { ReportsCard, ReportsView } from '../../core/protocol';
import { ChangeLine, ViewFace, WeekBars } from '../../displays';

export function FourScorecards({ view }: { view: ReportsView }) {
  return (
    <section class="rp-four" aria-labelledby="rp-four-title">
      <h2 id="rp-four-title">The four scorecards, last 12 weeks</h2>
      <ul>
        {view.cards.map((card) => (
          <ScorecardCard
            key={card.id}
            card={card}
            labels={view.weekLabels}
            firstDate={view.firstDate}
            lastDate={view.lastDate}
          />
        ))}
      </ul>
    </section>
  );
}

type Props = { card: ReportsCard; labels: string[]; firstDate: string; lastDate: string };

const ScorecardCard = memo(function ScorecardCard({ card, labels, firstDate, lastDate }: Props) {
  const { store } = useApp();
  const { reading } = card;
  return (
    <li class="rp-card rp-sc" style={{ '--tile-hue': `var(--hue-${card.hue}, var(--brand))` }} data-scorecard={card.id}>
      <button type="button" class="rp-sc__name" onClick={() => store.navigate('scorecard', card.id)}>
        {card.name} <ChevronRight size={16} aria-hidden="true" />
      </button>
      <div class="rp-sc__score">
        <ViewFace view={reading.view} size={34} />
        <span class={`rp-sc__value${reading.provisional ? ' is-soft' : ''}`}>{reading.scoreText}</span>
        <span class="rp-small">{reading.word}</span>
      </div>
      <ChangeLine view={reading.view} />
      <WeekBars labels={labels} scores={card.series} height={92} description={card.spoken} />
      <div class="rp-small rp-ends" aria-hidden="true">
        <span>{firstDate}</span>
        <span>{lastDate}</span>
      </div>
    </li>
  );
});
