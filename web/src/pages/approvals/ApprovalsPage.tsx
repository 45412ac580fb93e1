// The approvals page, "Ovrin": the waiting proposals as cards, "Approve all"
// when it would do something, what to do when nothing waits, and the record
// of earlier decisions. All of it from the core's `approvals` view.
import { useState } from 'preact/hooks';
import { Check, Sparkles, X } from 'lucide-preact';
import { useApp } from '../../app/app-context';
import { usePageView } from '../../app/use-page-view';
import { ViewError } from '../../app/ViewError';
import type { ApprovalsView } from '../../core/protocol';
import { phoneQuery, useMediaQuery } from '../../theme/use-media-query';
import { ProposalCard } from './ProposalCard';
import './approvals.css';

export function ApprovalsPage() {
  const { store } = useApp();
  const phone = useMediaQuery(phoneQuery, false);
  const view = usePageView('approvals', {});
  if (!view.ok) return <ViewError what="Ovrin" error={view.error} />;
  const approvals = view.value;

  const approveAll = () => {
    const done = store.approveAllProposals();
    if (!done.ok) {
      store.toast(done.error);
      return;
    }
    store.toast(done.value.toast, 'good');
    if (done.value.checkIn) store.openCheckIn();
  };

  return (
    <div class="page approvals">
      <header class="approvals__head">
        <h1 class={phone ? 'visually-hidden' : 'page__title'}>Ovrin</h1>
        <p class="quiet">Ovrin proposes and you approve. Nothing in your plan changes until you do.</p>
      </header>
      {approvals.approveAll && (
        <section class="tile approvals__all" aria-labelledby="approve-all-title">
          <h2 id="approve-all-title">{approvals.approveAll.title}</h2>
          <p>{approvals.approveAll.text}</p>
          <button type="button" class="button button--primary" onClick={approveAll}>
            Approve all
          </button>
        </section>
      )}
      {approvals.cards.length > 0 ? (
        <section class="approvals__cards" aria-labelledby={approvals.waitingHeading ? 'approvals-waiting' : 'approve-all-title'}>
          {approvals.waitingHeading && <h2 id="approvals-waiting">Waiting</h2>}
          {approvals.cards.map((card) => (
            <ProposalCard key={card.id} card={card} level={approvals.headingLevel} primary={card.id === approvals.primaryId} />
          ))}
        </section>
      ) : (
        <NothingWaiting action={approvals.emptyAction} />
      )}
      {approvals.earlier.length > 0 && <Earlier rows={approvals.earlier} />}
    </div>
  );
}

function NothingWaiting({ action }: { action: string }) {
  const { store } = useApp();
  return (
    <section class="tile approvals__empty" aria-labelledby="approvals-empty">
      <Sparkles size={32} aria-hidden="true" class="approvals__sparkle" />
      <h2 id="approvals-empty">Nothing is waiting.</h2>
      <p class="quiet">Ovrin speaks up when your plan needs a change.</p>
      <button
        type="button"
        class="button"
        onClick={() => (action === 'Get started' ? store.navigate('start') : store.openCheckIn())}
      >
        {action}
      </button>
    </section>
  );
}

function Earlier({ rows }: { rows: ApprovalsView['earlier'] }) {
  const [open, setOpen] = useState(false);
  return (
    <section class="approvals__earlier" aria-labelledby="approvals-earlier">
      <h2 id="approvals-earlier" class="approvals__earlier-head">
        <button type="button" class="quiet-button" aria-expanded={open ? 'true' : 'false'} aria-controls="approvals-earlier-list" onClick={() => setOpen(!open)}>
          Earlier <span class="chip chip--small">{rows.length}</span> {open ? 'Hide' : 'Show'}
        </button>
      </h2>
      {open && (
        <ul id="approvals-earlier-list" class="approvals__earlier-list">
          {rows.map((row) => (
            <li key={row.id} class="approvals__earlier-row">
              {row.approved ? <Check size={18} aria-label="Approved" /> : <X size={18} aria-label="Dismissed" />}
              <span class="approvals__earlier-text">
                <span>{row.title}</span>
                <small class="quiet">{row.line}</small>
              </span>
              <span class="chip chip--small">{row.chip}</span>
            </li>
          ))}
        </ul>
      )}
    </section>
  );
}
