// Keepsakes: quotes, links and notes to oneself. The composer asks the core
// what may be saved (a link only with an address the link rule takes), and
// each link opens only when the core gave it an address to open.
import { ExternalLink, Link, Plus, Quote, StickyNote } from 'lucide-preact';
import { useId, useState } from 'preact/hooks';
import { useApp } from '../../app/app-context';
import { ConfirmButton } from '../../controls/ConfirmButton';
import { SegmentedControl } from '../../controls/SegmentedControl';
import type { KeepsakeKind, KeepsakeRow } from '../../core/protocol';

const kinds = [
  { value: 'quote', label: 'Quote', prompt: 'The words', placeholder: 'Words that stay with you', Icon: Quote },
  { value: 'link', label: 'Link', prompt: 'What it is', placeholder: 'A talk, a song, a photo album', Icon: Link },
  { value: 'note', label: 'Note', prompt: 'Note to myself', placeholder: 'Something you want to remember', Icon: StickyNote },
] as const;

const kindOf = (kind: KeepsakeKind) => kinds.find((k) => k.value === kind) ?? kinds[0];

export function Keepsakes({ keepsakes }: { keepsakes: KeepsakeRow[] }) {
  return (
    <section class="mo-section" aria-labelledby="mo-keepsakes-title">
      <h2 id="mo-keepsakes-title">Keepsakes</h2>
      <p class="mo-muted">Quotes, links and notes to yourself. Only what you add lives here.</p>
      <Composer />
      {keepsakes.length === 0 ? (
        <div class="mo-card mo-first">
          <h3>Save your first keepsake</h3>
          <p class="mo-muted">
            A line from a book, a link to a song, a note from a good day. Add one above and it will be here when you
            need it.
          </p>
        </div>
      ) : (
        <ul class="mo-keepsakes">
          {keepsakes.map((keepsake) => (
            <Keepsake key={keepsake.id} keepsake={keepsake} />
          ))}
        </ul>
      )}
    </section>
  );
}

function Composer() {
  const { core, store } = useApp();
  const [kind, setKind] = useState<KeepsakeKind>('quote');
  const [text, setText] = useState('');
  const [link, setLink] = useState('');
  const [problem, setProblem] = useState<{ field: 'link' | 'text'; text: string } | null>(null);
  const ids = { text: useId(), link: useId(), alert: useId() };
  const shown = kindOf(kind);

  const save = (event: Event) => {
    event.preventDefault();
    const checked = core.call('keepsakeCheck', { kind, text, ...(kind === 'link' ? { link } : {}) });
    if (!checked.ok) return;
    const { value } = checked;
    if (value.problem !== null || value.input === null) {
      setProblem({ field: value.field ?? 'text', text: value.problem ?? '' });
      return;
    }
    if (!store.addMotivation(value.input).ok) return;
    setProblem(null);
    setText('');
    setLink('');
    store.toast('Keepsake saved', 'good');
  };

  return (
    <form class="mo-card mo-composer" onSubmit={save} noValidate>
      <SegmentedControl
        label="Kind of keepsake"
        value={kind}
        options={kinds.map(({ value, label }) => ({ value, label }))}
        onChange={(next) => {
          setKind(next);
          setProblem(null);
        }}
      />
      {kind === 'link' && (
        <div class="mo-field">
          <label for={ids.link}>Web address</label>
          <input
            id={ids.link}
            type="url"
            inputMode="url"
            autoComplete="url"
            placeholder="example.com/talk"
            value={link}
            aria-invalid={problem?.field === 'link' ? 'true' : undefined}
            aria-describedby={problem?.field === 'link' ? ids.alert : undefined}
            onInput={(event) => setLink(event.currentTarget.value)}
          />
        </div>
      )}
      <div class="mo-field">
        <label for={ids.text}>
          {shown.prompt}
          {kind === 'link' && ' (optional)'}
        </label>
        <textarea
          id={ids.text}
          rows={2}
          maxLength={400}
          placeholder={shown.placeholder}
          value={text}
          aria-invalid={problem?.field === 'text' ? 'true' : undefined}
          aria-describedby={problem?.field === 'text' ? ids.alert : undefined}
          onInput={(event) => setText(event.currentTarget.value)}
        />
      </div>
      {problem && (
        <p id={ids.alert} class="mo-alert" role="alert">
          {problem.text}
        </p>
      )}
      <button type="submit" class="mo-soft-button">
        <Plus size={16} aria-hidden="true" /> Save keepsake
      </button>
    </form>
  );
}

function Keepsake({ keepsake }: { keepsake: KeepsakeRow }) {
  const { store } = useApp();
  const { Icon } = kindOf(keepsake.kind);
  return (
    <li class="mo-card mo-keepsake" data-kind={keepsake.kind}>
      <span class="mo-keepsake__kind">
        <Icon size={16} aria-hidden="true" /> {keepsake.kindName}
      </span>
      {keepsake.text && <p class="mo-keepsake__text">{keepsake.text}</p>}
      {keepsake.linkLabel !== null &&
        (keepsake.href !== null ? (
          <a class="mo-keepsake__link" href={keepsake.href} target="_blank" rel="noopener noreferrer" data-plan-link="link">
            <ExternalLink size={14} aria-hidden="true" /> {keepsake.linkLabel}
          </a>
        ) : (
          <span class="mo-muted mo-small" data-plan-link="text">
            {keepsake.linkLabel}
          </span>
        ))}
      <ConfirmButton
        label="Remove"
        confirmLabel="Tap again to remove"
        look="quiet"
        class="mo-keepsake__remove"
        onConfirm={() => {
          if (store.removeMotivation(keepsake.id).ok) store.toast('Keepsake removed');
        }}
      />
    </li>
  );
}
