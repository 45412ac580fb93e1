// Get to know me: ten statements for each scorecard given, and, when asked,
// the three style questions and the deeper disclosure. Each choice is written
// to the plan at once; the counts and the deeper status come from the core's
// view `getToKnowMe`.
//
// Props:
// - `scorecards` (ScorecardId[]): whose statements show, in this order.
// - `showStyle` (boolean, default false): the style questions and the deeper
//   disclosure.
// - `deeperOpen` (boolean, default false): the disclosure starts open (and
//   opens when this turns true).
// Anchors: `start-statements`, `start-style`, `start-deeper`.
import { ChevronDown } from 'lucide-preact';
import { useEffect, useId, useState } from 'preact/hooks';
import { useApp } from '../../app/app-context';
import { usePageView } from '../../app/use-page-view';
import { ViewError } from '../../app/ViewError';
import { AgreeScale } from '../../controls/AgreeScale';
import type { GetToKnowMeView, ScorecardId, StatementTile } from '../../core/protocol';
import { DeeperStatements } from './DeeperStatements';
import './about-me.css';

export type GetToKnowMeProps = { scorecards: readonly ScorecardId[]; showStyle?: boolean; deeperOpen?: boolean };

export function GetToKnowMe({ scorecards, showStyle = false, deeperOpen = false }: GetToKnowMeProps) {
  const answer = usePageView('getToKnowMe', { scorecardIds: [...scorecards], style: showStyle });
  if (!answer.ok) return <ViewError what="Get to know me" error={answer.error} />;
  const view = answer.value;
  return (
    <div class="am">
      <div id="start-statements" class="am" tabIndex={-1}>
        {view.tiles.map((tile) => (
          <StatementsTile key={tile.scorecardId} tile={tile} />
        ))}
      </div>
      {view.showStyle && <MyStyle view={view} />}
      {view.showStyle && <DeeperDisclosure status={view.deeperStatus} startOpen={deeperOpen} />}
    </div>
  );
}

function StatementsTile({ tile }: { tile: StatementTile }) {
  const { store } = useApp();
  const headingId = useId();
  return (
    <section class="tile am-tile" aria-labelledby={headingId} data-scorecard={tile.scorecardId}>
      <div class="am-tile__head">
        <h2 id={headingId}>{tile.name}</h2>
        <span class="chip" aria-live="polite">
          {tile.count}
        </span>
      </div>
      <p class="quiet">{tile.line}</p>
      {tile.statements.map((statement) => (
        <div key={statement.id} class="am-field">
          <p class="am-label" aria-hidden="true">
            {statement.text}
          </p>
          <AgreeScale label={statement.text} value={statement.value} onChange={(value) => store.setAssessment(statement.id, value)} />
        </div>
      ))}
    </section>
  );
}

function MyStyle({ view }: { view: GetToKnowMeView }) {
  const { store } = useApp();
  return (
    <section id="start-style" class="tile am-tile" aria-labelledby="start-style-title" tabIndex={-1}>
      <h2 id="start-style-title">My style</h2>
      <p class="quiet">Three quick ones about how you run. They help Lumaro suggest things that suit you.</p>
      {view.style.map((question) => (
        <div key={question.id} class="am-field">
          <p class="am-label" aria-hidden="true">
            {question.text}
          </p>
          <AgreeScale label={question.text} ends={question.ends} value={question.value} onChange={(value) => store.setStyle(question.id, value)} />
        </div>
      ))}
    </section>
  );
}

function DeeperDisclosure({ status, startOpen }: { status: string; startOpen: boolean }) {
  const [open, setOpen] = useState(startOpen);
  useEffect(() => {
    if (startOpen) setOpen(true);
  }, [startOpen]);
  const panelId = useId();
  return (
    <section id="start-deeper" class="am-deeper" tabIndex={-1}>
      <button type="button" class="am-deeper__toggle" aria-expanded={open ? 'true' : 'false'} aria-controls={panelId} onClick={() => setOpen(!open)}>
        <span class="am-deeper__words">
          <span class="am-deeper__title">Want to go deeper?</span>
          <span class="am-small">Twenty statements about five broad sides of you. {status}</span>
        </span>
        <ChevronDown size={20} aria-hidden="true" class={`am-chevron${open ? ' am-chevron--open' : ''}`} />
      </button>
      {open && (
        <div id={panelId} class="tile am-tile">
          <DeeperStatements />
        </div>
      )}
    </section>
  );
}
