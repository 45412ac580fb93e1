// Where the four scorecards stand against each other, and, when they tilt,
// the way to Ovrin's proposals.
import { ArrowRight } from 'lucide-preact';
import { memo } from 'preact/compat';
import type { ReportsView } from '../../core/protocol';
import { BalanceBars } from '../../displays';

type Props = { balance: ReportsView['balance']; onProposals: () => void };

export const BalanceCard = memo(function BalanceCard({ balance, onProposals }: Props) {
  return (
    <section class="rp-card" aria-labelledby="rp-balance-title">
      <div class="rp-card__head">
        <h2 id="rp-balance-title">Balance</h2>
        <span class="rp-small">{balance.week}</span>
      </div>
      <p class="rp-answer" data-testid="balance-answer">
        {balance.answer}
      </p>
      {balance.line && <p class="rp-quiet">{balance.line}</p>}
      <BalanceBars
        items={balance.items.map((item) => ({ scorecardId: item.id, name: item.name, score: item.score, hue: item.hue }))}
      />
      {balance.tilting && (
        <button type="button" class="rp-quiet-button" onClick={onProposals}>
          See what Ovrin proposes <ArrowRight size={16} aria-hidden="true" />
        </button>
      )}
    </section>
  );
});
