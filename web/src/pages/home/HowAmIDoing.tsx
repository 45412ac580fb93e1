// The plan's gauge, its face and words, and the balance of the four scorecards.
import { ArrowRight } from 'lucide-preact';
import { memo } from 'preact/compat';
import { TermLabel } from '../../controls/TermLabel';
import type { HomeView } from '../../core/protocol';
import { BalanceBars, ChangeLine, Gauge, ViewFace } from '../../displays';

type Props = { plan: HomeView['plan']; balance: HomeView['balance']; onProposals: () => void };

export const HowAmIDoing = memo(function HowAmIDoing({ plan, balance, onProposals }: Props) {
  const { reading } = plan;
  return (
    <section class="home-card home-doing" aria-labelledby="home-doing-title">
      <div class="home-bars" aria-hidden="true">
        {balance.items.map((item) => (
          <span key={item.id} style={{ background: `var(--hue-${item.hue}, var(--brand))` }} />
        ))}
      </div>
      <header class="home-card__head">
        <h2 id="home-doing-title">
          <TermLabel term="summary" />
        </h2>
        <span class="home-quiet">{plan.subtitle}</span>
      </header>
      <div class="home-doing__plan">
        <Gauge score={reading.view.score} provisional={reading.provisional} width={236} label="Overall" />
        <div class="home-doing__words">
          <p class={`home-big-score${reading.provisional ? ' is-soft' : ''}`} data-testid="plan-score">
            {reading.scoreText}
          </p>
          <p class="home-face-line">
            <ViewFace view={reading.view} size={26} />
            <span class="home-face-word" data-testid="plan-word">{reading.word}</span>
          </p>
          <ChangeLine view={reading.view} />
          <p class="home-sentence">{reading.sentence}</p>
        </div>
      </div>
      <h3 class="home-sub">{balance.title}</h3>
      <BalanceBars items={balance.items.map((item) => ({ scorecardId: item.id, name: item.name, score: item.score }))} />
      {balance.line && (
        <div class="home-balance-line">
          <p data-testid="balance-line">{balance.line}</p>
          {balance.apart && (
            <button type="button" class="home-quiet-button" onClick={onProposals}>
              See what Ovrin proposes <ArrowRight size={16} aria-hidden="true" />
            </button>
          )}
        </div>
      )}
    </section>
  );
});
