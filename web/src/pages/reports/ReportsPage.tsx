// Reports: where the plan is tilting. Six headline numbers, the balance, the
// overall line, the classic grid, the four scorecards, the biggest movers and
// the check-ins of each week; every word and number is the core's
// (core/views/reports.h). The page changes nothing.
import { Check } from 'lucide-preact';
import { useApp } from '../../app/app-context';
import { usePageView } from '../../app/use-page-view';
import { ViewError } from '../../app/ViewError';
import type { ReportsView } from '../../core/protocol';
import { BalanceCard } from './BalanceCard';
import { CheckInsCard } from './CheckInsCard';
import { ClassicGrid } from './ClassicGrid';
import { FourScorecards } from './FourScorecards';
import { Movers } from './Movers';
import { NumbersThatMatter } from './NumbersThatMatter';
import { OverallCard } from './OverallCard';
import './reports.css';

export function ReportsPage({ title }: { title: string }) {
  const { store } = useApp();
  const answer = usePageView('reports', {});
  if (!answer.ok) return <ViewError what="Reports" error={answer.error} />;
  const view = answer.value;
  return (
    <div class="rp">
      <Head view={view} title={title} onReview={() => store.navigate('review')} />
      {view.hasActiveGoal ? (
        <>
          <NumbersThatMatter tiles={view.tiles} />
          <div class="rp-pair">
            <BalanceCard balance={view.balance} onProposals={() => store.navigate('approvals')} />
            <OverallCard overall={view.overall} />
          </div>
          {view.grid.length > 0 && <ClassicGrid grid={view.grid} />}
          <FourScorecards view={view} />
          <div class="rp-pair">
            <Movers movers={view.movers} />
            <CheckInsCard view={view} />
          </div>
        </>
      ) : (
        <section class="rp-card rp-empty" aria-labelledby="rp-empty-title">
          <h2 id="rp-empty-title">Reports fill in as you check in</h2>
          <p class="rp-quiet">
            Once you have a goal and a few check-ins, this page shows your balance and your trends week by week.
          </p>
          <button type="button" class="rp-button" onClick={() => store.navigate('start')}>
            Get started
          </button>
        </section>
      )}
    </div>
  );
}

function Head({ view, title, onReview }: { view: ReportsView; title: string; onReview: () => void }) {
  return (
    <header class="rp-head">
      <div>
        <h1 class="visually-hidden">{title}</h1>
        <p class="rp-title">Where is my life tilting?</p>
      </div>
      {view.hasActiveGoal && (
        <div class="rp-review">
          {view.review === 'ready' ? (
            <button type="button" class="rp-button" onClick={onReview}>
              {view.reviewLine}
            </button>
          ) : view.review === 'done' ? (
            <p class="rp-done">
              <Check size={18} aria-hidden="true" /> {view.reviewLine}
            </p>
          ) : (
            <p class="rp-quiet">{view.reviewLine}</p>
          )}
        </div>
      )}
    </header>
  );
}
