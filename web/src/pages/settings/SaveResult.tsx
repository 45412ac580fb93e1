// Where the last save went, or the text to copy by hand when this page
// cannot save a file.
import { useId, useRef } from 'preact/hooks';
import { useApp } from '../../app/app-context';
import { inDesktopShell } from '../../platform/shell';
import type { SaveResult as Result } from './use-file-save';

export function SaveResultLine({ result }: { result: Result | null }) {
  const { store } = useApp();
  const id = useId();
  const area = useRef<HTMLTextAreaElement>(null);
  const copy = async () => {
    try {
      await navigator.clipboard.writeText(result?.text ?? '');
      store.toast('Copied', 'good');
    } catch {
      area.current?.focus();
      area.current?.select();
      store.toast('Text selected. Copy it with your keyboard.');
    }
  };
  return (
    <div class="data-result" aria-live="polite">
      {result?.outcome === 'saved' && (
        <p>
          <strong>Saved {result.name}.</strong>
          {inDesktopShell() ? ' It is in your Downloads folder.' : ' Look where your browser keeps downloads.'}
        </p>
      )}
      {result?.outcome === 'unavailable' && (
        <div class="data-result__copy">
          <p>
            <strong>This page cannot save a file here.</strong> Copy the text below and paste it into a file named{' '}
            {result.name}.
          </p>
          <label for={id}>The text of {result.name}</label>
          <textarea id={id} ref={area} readOnly rows={5} value={result.text} />
          <button type="button" class="button button--small" onClick={() => void copy()}>
            Copy the text
          </button>
        </div>
      )}
    </div>
  );
}
