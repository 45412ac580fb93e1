// One term of the vocabulary in everyday words, with its business term beside
// it when the plan asks for business terms. With `explain` the words open a
// small note on what the term means.
import { useId, useState } from 'preact/hooks';
import { useStoreSelect } from '../app/app-context';
import { useTerm } from './use-vocabulary';

type Props = { term: string; explain?: boolean; lower?: boolean; plural?: boolean };

export function lowerFirst(text: string): string {
  return text.charAt(0).toLowerCase() + text.slice(1);
}

export function TermLabel({ term: key, explain = false, lower = false, plural = false }: Props) {
  const term = useTerm(key);
  const businessTerms = useStoreSelect((state) => state.data.settings.businessTerms);
  const [open, setOpen] = useState(false);
  const noteId = useId();
  if (!term) return null;

  const everyday = (lower ? lowerFirst(term.everyday) : term.everyday) + (plural ? 's' : '');
  const words = (
    <>
      {everyday}
      {businessTerms && <span class="term__business"> ({term.business + (plural ? 's' : '')})</span>}
    </>
  );
  if (!explain) return <span class="term">{words}</span>;

  return (
    <span class="term term--explained">
      <button
        type="button"
        class="term__button"
        aria-expanded={open ? 'true' : 'false'}
        aria-controls={noteId}
        onClick={() => setOpen(!open)}
        onBlur={() => setOpen(false)}
        onKeyDown={(event) => {
          // Escape closes the note only, so a dialog around it stays open.
          if (event.key === 'Escape' && open) {
            event.preventDefault();
            event.stopPropagation();
            setOpen(false);
          }
        }}
      >
        {words}
      </button>
      <span id={noteId} class="term__note" role="note" hidden={!open}>
        <strong>{term.everyday}</strong> {term.explain} In business terms: {term.business}. Example: {term.example}
      </span>
    </span>
  );
}
