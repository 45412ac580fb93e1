// Me Notes: the private journal and the lists, one view at a time. The page
// opens on the journal; the view chosen lives only while the page is shown.
import { useState } from 'preact/hooks';
import { usePageView } from '../../app/use-page-view';
import { ViewError } from '../../app/ViewError';
import { SegmentedControl } from '../../controls/SegmentedControl';
import { ListsView } from '../lists/ListsView';
import { phoneQuery, useMediaQuery } from '../../theme/use-media-query';
import { Journal } from './Journal';
import './notes.css';

type NotesPart = 'journal' | 'lists';

/** "Journal 3" on the phone; the plain word when the count is 0. */
function counted(word: string, count: number, phone: boolean): string {
  return phone && count > 0 ? `${word} ${count}` : word;
}

export function NotesPage() {
  const phone = useMediaQuery(phoneQuery, false);
  const [part, setPart] = useState<NotesPart>('journal');
  // Raised by a worrying entry, it stays until the page is left, whichever view is shown.
  const [supportShown, setSupportShown] = useState(false);
  const notes = usePageView('notes', {});
  if (!notes.ok) return <ViewError what="Me Notes" error={notes.error} />;
  const view = notes.value;
  const options = [
    { value: 'journal' as const, label: counted('Journal', view.entryCount, phone) },
    { value: 'lists' as const, label: counted('Lists', view.listCount, phone) },
  ];
  return (
    <div class={`page notes-page${phone ? ' notes-page--phone' : ''}`}>
      <header class="notes-page__head">
        <h1 class={phone ? 'visually-hidden' : 'page__title'}>Me Notes</h1>
        {!phone && <p class="quiet">A private journal for your thoughts, and simple lists for everything else.</p>}
        <SegmentedControl label="View" value={part} options={options} onChange={setPart} />
      </header>
      {part === 'journal' ? <Journal view={view} compact={phone} supportShown={supportShown} onWorrying={() => setSupportShown(true)} /> : <ListsView />}
    </div>
  );
}
