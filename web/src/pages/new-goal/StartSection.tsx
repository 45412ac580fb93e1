// The start of the goal builder: a sentence for the reader to draft the
// card from, three example sentences, and the way into the library.
import { useId } from 'preact/hooks';

type Props = {
  sentence: string;
  error: boolean;
  examples: readonly string[];
  onSentence: (text: string) => void;
  onDraft: () => void;
  onLibrary: () => void;
};

export function StartSection({ sentence, error, examples, onSentence, onDraft, onLibrary }: Props) {
  const id = useId();
  return (
    <section class="new-goal__start" aria-label="Start from a sentence or the library">
      <label class="new-goal__big-label" for={`${id}-sentence`}>
        Say it in a sentence
      </label>
      <p class="new-goal__line" id={`${id}-line`}>
        Ovrin drafts the whole card from it: a way to know, a target, an end date and a first step.
      </p>
      <div class="new-goal__sentence">
        <input
          id={`${id}-sentence`}
          class="new-goal__input new-goal__input--large"
          type="text"
          maxLength={240}
          placeholder="I want to..."
          value={sentence}
          aria-invalid={error ? 'true' : undefined}
          aria-describedby={error ? `${id}-line ${id}-error` : `${id}-line`}
          onInput={(event) => onSentence(event.currentTarget.value)}
          onKeyDown={(event) => {
            if (event.key === 'Enter') {
              event.preventDefault();
              onDraft();
            }
          }}
        />
        <button type="button" class="button button--primary" onClick={onDraft}>
          Draft it
        </button>
      </div>
      {error && (
        <p id={`${id}-error`} class="field-problem">
          Type what you want to do first, like "I want to walk more".
        </p>
      )}
      <div class="new-goal__examples">
        <span id={`${id}-examples`} class="new-goal__small-label">
          Examples to try
        </span>
        <div class="chip-row" role="group" aria-labelledby={`${id}-examples`}>
          {examples.map((example) => (
            <button key={example} type="button" class="chip" onClick={() => onSentence(example)}>
              {example}
            </button>
          ))}
        </div>
      </div>
      <div>
        <button type="button" class="button" onClick={onLibrary}>
          Pick from the library
        </button>
      </div>
    </section>
  );
}
