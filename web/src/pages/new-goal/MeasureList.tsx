// The card's ways to know, numbered: each with its role, its title, its
// target in words once it is complete, and its form when open or unfinished.
import { TermLabel } from '../../controls/TermLabel';
import type { DateKey, MeasureDraft, NewGoalView } from '../../core/protocol';
import { MeasureForm } from '../measure/MeasureForm';

type Props = {
  measures: readonly MeasureDraft[];
  rows: NewGoalView['measures'];
  open: readonly string[];
  showErrors: boolean;
  endDate: DateKey | undefined;
  onChange: (draft: MeasureDraft) => void;
  onToggle: (key: string) => void;
  onRemove: (key: string) => void;
};

export function MeasureList({ measures, rows, open, showErrors, endDate, onChange, onToggle, onRemove }: Props) {
  return (
    <ol class="new-goal__measures">
      {measures.map((draft, i) => {
        const row = rows.find((r) => r.key === draft.key);
        const title = row?.title ?? `Way to know ${i + 1}`;
        const complete = row !== undefined && row.form.problemCount === 0;
        const isOpen = open.includes(draft.key);
        return (
          <li key={draft.key} class="new-goal__measure">
            <div class="new-goal__measure-head">
              <span class="new-goal__number" aria-hidden="true">
                {i + 1}
              </span>
              <span class={`chip new-goal__role${draft.role === 'do' ? ' new-goal__role--do' : ''}`}>
                <TermLabel term={draft.role === 'do' ? 'doing' : 'getting'} />
              </span>
              <span class="new-goal__measure-title">{title}</span>
              {complete && row.form.readsAs !== null && <span class="new-goal__measure-target">{row.form.readsAs}</span>}
              <span class="new-goal__measure-tools">
                {complete && (
                  <button
                    type="button"
                    class="button button--small button--quiet"
                    aria-expanded={isOpen ? 'true' : 'false'}
                    aria-label={`${isOpen ? 'Close' : 'Change'} ${title}`}
                    onClick={() => onToggle(draft.key)}
                  >
                    {isOpen ? 'Close' : 'Change'}
                  </button>
                )}
                {measures.length >= 2 && (
                  <button type="button" class="button button--small button--quiet" aria-label={`Remove ${title}`} onClick={() => onRemove(draft.key)}>
                    Remove
                  </button>
                )}
              </span>
            </div>
            {(isOpen || !complete) && (
              <MeasureForm value={draft} onChange={onChange} showErrors={showErrors} endDate={endDate} facts={row?.form} />
            )}
          </li>
        );
      })}
    </ol>
  );
}
