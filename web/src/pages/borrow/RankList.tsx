// The rank step of a getting-started flow: the kept goals in order, the top
// ones active after the scorecard's own and the rest waiting in Later, moved
// by dragging, by the keyboard on a handle or by the arrows, each active one
// with its why and its target. The flow holds the order and the picks; the
// list keeps only which rows are open.
//
// Props:
// - scorecardName: the scorecard's name as the plan shows it
// - picks: the kept picks in order
// - freeSlots: how many more active goals the scorecard takes
// - activeGoals: the active goals the scorecard already has
// - onOrder(keys): the new order of the picks' keys after a move
// - onEdit(key, edit): one pick's changed why ({why}) or first target ({target})
import { ArrowDown, ArrowUp, ChevronDown, ChevronUp, Clock, GripVertical } from 'lucide-preact';
import { Fragment } from 'preact';
import { useId, useMemo, useState } from 'preact/hooks';
import { usePageView } from '../../app/use-page-view';
import { ViewError } from '../../app/ViewError';
import { TermLabel } from '../../controls/TermLabel';
import type { GoalPick, PickEdit, RankRow, RankView } from '../../core/protocol';
import { movedOrder } from '../scorecard/ranking';
import { SortableRanking, useRankedRow } from '../scorecard/SortableRanking';
import { TargetEditor } from './TargetEditor';
import './borrow.css';

export type RankListProps = {
  scorecardName: string;
  picks: GoalPick[];
  freeSlots: number;
  activeGoals: number;
  onOrder: (keys: string[]) => void;
  onEdit: (key: string, edit: PickEdit) => void;
};

export function RankList({ scorecardName, picks, freeSlots, activeGoals, onOrder, onEdit }: RankListProps) {
  const view = usePageView('rankList', { scorecardName, picks, freeSlots, activeGoals });
  const [open, setOpen] = useState<string[]>([]);
  const keys = useMemo(() => picks.map((pick) => pick.key), [picks]);
  const names = useMemo(() => new Map(picks.map((pick) => [pick.key, pick.draft.name])), [picks]);
  if (!view.ok) return <ViewError what="Choose and rank" error={view.error} />;
  const { rows, laterFrom } = view.value;
  const move = (from: number, to: number) => {
    const order = movedOrder(keys, from, to);
    if (order) onOrder(order);
  };
  const toggle = (key: string) => setOpen((keys) => (keys.includes(key) ? keys.filter((k) => k !== key) : [...keys, key]));

  return (
    <div class="rank">
      {view.value.notice && (
        <p class="rank-notice">
          <strong>{view.value.notice.strong}</strong> {view.value.notice.rest}
        </p>
      )}
      <p class="quiet">{view.value.help}</p>
      <SortableRanking
        ids={keys}
        names={names}
        announce={view.value.announce}
        onMove={move}
        listClass="rank-list"
        listLabel={view.value.listLabel}
      >
        {rows.map((row, index) => (
          <Fragment key={row.key}>
            {index === laterFrom && (
              <li key="later" class="rank-later">
                <Clock size={16} aria-hidden="true" />
                <strong>{view.value.laterTitle}</strong> <span class="quiet">{view.value.laterText}</span>
              </li>
            )}
            <Row
              row={row}
              view={view.value}
              pick={picks[index]!}
              first={index === 0}
              last={index === rows.length - 1}
              open={open.includes(row.key)}
              onToggle={() => toggle(row.key)}
              onUp={() => move(index, index - 1)}
              onDown={() => move(index, index + 1)}
              onEdit={(edit) => onEdit(row.key, edit)}
            />
          </Fragment>
        ))}
      </SortableRanking>
      <p class="rank-note">{view.value.note}</p>
    </div>
  );
}

type RowProps = {
  row: RankRow;
  view: RankView;
  pick: GoalPick;
  first: boolean;
  last: boolean;
  open: boolean;
  onToggle: () => void;
  onUp: () => void;
  onDown: () => void;
  onEdit: (edit: PickEdit) => void;
};

function Row({ row, view, pick, first, last, open, onToggle, onUp, onDown, onEdit }: RowProps) {
  const { rowRef, rowStyle, lifted, handle } = useRankedRow(row.key);
  const panelId = useId();
  const whyId = useId();
  const hintId = useId();
  return (
    <li
      ref={rowRef}
      style={rowStyle}
      class={`rank-row${row.active ? '' : ' is-later'}${lifted ? ' is-lifted' : ''}`}
      data-pick={row.key}
    >
      <div class="rank-row__line">
        <button type="button" class="icon-button rank-row__handle" {...handle} aria-label={row.dragLabel}>
          <GripVertical size={18} aria-hidden="true" />
        </button>
        <span class="rank-row__rank">
          {row.active ? <span aria-hidden="true">{row.rank}</span> : <Clock size={16} aria-hidden="true" />}
          <span class="visually-hidden">{row.rankLabel}</span>
        </span>
        <span class="rank-row__words">
          <strong class="rank-row__name">{row.name}</strong>
          <span class="rank-row__measure">{row.measure}</span>
        </span>
        {first ? (
          <span class="rank-row__gap" />
        ) : (
          <button type="button" class="icon-button" aria-label={row.upLabel} onClick={onUp}>
            <ArrowUp size={16} aria-hidden="true" />
          </button>
        )}
        {!last && (
          <button type="button" class="icon-button" aria-label={row.downLabel} onClick={onDown}>
            <ArrowDown size={16} aria-hidden="true" />
          </button>
        )}
      </div>
      {row.active && (
        <div class="rank-row__more">
          <button
            type="button"
            class="button button--small button--quiet"
            aria-expanded={open ? 'true' : 'false'}
            aria-controls={panelId}
            onClick={onToggle}
          >
            {view.toggle} {open ? <ChevronUp size={16} aria-hidden="true" /> : <ChevronDown size={16} aria-hidden="true" />}
          </button>
          {!open && row.noWhy && <span class="chip rank-row__no-why">{row.noWhy}</span>}
        </div>
      )}
      {row.active && open && (
        <div id={panelId} class="rank-row__panel">
          <label class="rank-field" for={whyId}>
            <span class="rank-field__label">
              <TermLabel term="why" />
            </span>
          </label>
          <textarea
            id={whyId}
            class="rank-field__why"
            rows={2}
            placeholder={view.whyPlaceholder}
            aria-describedby={hintId}
            value={row.why}
            onInput={(event) => onEdit({ why: event.currentTarget.value })}
          />
          <p id={hintId} class="rank-field__hint">
            {view.whyHint}
          </p>
          {row.target && <TargetEditor editor={row.target} draft={pick.draft} onTarget={(target) => onEdit({ target })} />}
        </div>
      )}
    </li>
  );
}
