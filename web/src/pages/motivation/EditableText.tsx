// A text edited in place: shown with an Edit button, or an add button while
// empty; editing is a small form whose Cancel keeps the old value and whose
// save hands the trimmed text on (an empty text clears the value).
import { Pencil, Plus } from 'lucide-preact';
import { useEffect, useId, useRef, useState } from 'preact/hooks';

export type EditableTextProps = {
  value: string;
  /** Hidden label of the text area; the Edit button reads "Edit {label}". */
  label: string;
  placeholder: string;
  addLabel: string;
  saveLabel: string;
  examples?: string[];
  emptyHint?: string;
  big?: boolean;
  onSave: (text: string) => void;
};

const maxLength = 400;

export function EditableText(props: EditableTextProps) {
  const { value, label, addLabel, emptyHint, big = false } = props;
  const [editing, setEditing] = useState<string | null>(null);
  const opener = useRef<HTMLButtonElement>(null);
  const wasEditing = useRef(false);
  // Back from the form, the focus returns to the button that opened it.
  useEffect(() => {
    if (editing === null && wasEditing.current) opener.current?.focus();
    wasEditing.current = editing !== null;
  }, [editing]);

  if (editing !== null)
    return (
      <EditForm
        {...props}
        text={editing}
        onText={setEditing}
        onCancel={() => setEditing(null)}
        onDone={(text) => {
          setEditing(null);
          props.onSave(text);
        }}
      />
    );
  if (value.trim() !== '')
    return (
      <div class={`mo-text${big ? ' is-big' : ''}`}>
        <p class="mo-text__value">{value}</p>
        <button type="button" class="mo-quiet-button" aria-label={`Edit ${label}`} ref={opener} onClick={() => setEditing(value)}>
          <Pencil size={14} aria-hidden="true" /> Edit
        </button>
      </div>
    );
  return (
    <div class="mo-text is-empty">
      {emptyHint && <p class="mo-muted">{emptyHint}</p>}
      <button type="button" class="mo-soft-button" ref={opener} onClick={() => setEditing('')}>
        <Plus size={16} aria-hidden="true" /> {addLabel}
      </button>
    </div>
  );
}

type FormProps = EditableTextProps & {
  text: string;
  onText: (text: string) => void;
  onCancel: () => void;
  onDone: (text: string) => void;
};

function EditForm({ label, placeholder, saveLabel, examples = [], text, onText, onCancel, onDone }: FormProps) {
  const id = useId();
  const area = useRef<HTMLTextAreaElement>(null);
  useEffect(() => area.current?.focus(), []);
  const showExamples = examples.length > 0 && text.trim() === '';
  return (
    <form
      class="mo-edit"
      onSubmit={(event) => {
        event.preventDefault();
        onDone(text.trim());
      }}
    >
      <label class="visually-hidden" for={id}>
        {label}
      </label>
      <textarea
        id={id}
        ref={area}
        rows={3}
        maxLength={maxLength}
        placeholder={placeholder}
        value={text}
        onInput={(event) => onText(event.currentTarget.value)}
      />
      {showExamples && (
        <div class="mo-examples">
          <p class="mo-muted">Need a start? Borrow one, then make it yours.</p>
          {examples.map((example) => (
            <button
              type="button"
              key={example}
              class="mo-example"
              onClick={() => {
                onText(example);
                area.current?.focus();
              }}
            >
              {example}
            </button>
          ))}
        </div>
      )}
      <div class="mo-edit__foot">
        <button type="button" class="mo-quiet-button" onClick={onCancel}>
          Cancel
        </button>
        <button type="submit" class="mo-button">
          {saveLabel}
        </button>
      </div>
    </form>
  );
}
