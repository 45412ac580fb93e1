// The target of a goal being ranked, for its first way to know: a sentence
// for one that is done or not, faces for a feeling, else a number. A number
// shows at once as typed, and goes to the pick only when the core says the
// target is complete; otherwise an alert says what the plan keeps.
import { useState } from 'preact/hooks';
import { useApp } from '../../app/app-context';
import { FacePicker } from '../../controls/FacePicker';
import { NumberStepper } from '../../controls/NumberStepper';
import { TermLabel } from '../../controls/TermLabel';
import type { GoalDraft, TargetEditorView } from '../../core/protocol';

type Props = {
  editor: TargetEditorView;
  draft: GoalDraft;
  onTarget: (target: number) => void;
};

export function TargetEditor({ editor, draft, onTarget }: Props) {
  const { core } = useApp();
  const saved = draft.measures[0]?.target ?? 0;
  const [typed, setTyped] = useState<number | null>(null);
  const [alert, setAlert] = useState<string | null>(null);

  const change = (args: { target: number } | { face: number }) => {
    const answer = core.call('targetChange', { draft, ...args });
    if (!answer.ok) return;
    setAlert(answer.value.alert);
    if (answer.value.saves) onTarget(answer.value.target);
  };

  return (
    <div class="rank-target">
      <span class="rank-field__label">
        <TermLabel term="target" />
      </span>
      {editor.mode === 'doneOrNot' && <p class="rank-target__text">{editor.text}</p>}
      {editor.mode === 'feeling' && (
        <>
          <FacePicker value={editor.face} onChange={(face) => change({ face })} label={editor.label} size={30} />
          <p class="rank-field__hint">{editor.hint}</p>
        </>
      )}
      {editor.mode === 'number' && (
        <>
          <NumberStepper
            value={typed ?? saved}
            onChange={(target) => {
              setTyped(target);
              change({ target });
            }}
            min={editor.minimum}
            max={editor.maximum}
            step={editor.step}
            label={editor.label}
            unit={editor.unit}
          />
          {alert ? (
            <p class="rank-target__alert" role="alert">
              {alert}
            </p>
          ) : (
            <p class="rank-field__hint">{editor.hint}</p>
          )}
        </>
      )}
    </div>
  );
}
