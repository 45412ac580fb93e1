// The entry editor of the composer and of an entry being edited: the text,
// the mood, and the goal and link, with the problems the core finds once a
// save has been tried. On the phone the goal and link fold away.
import { ChevronDown } from 'lucide-preact';
import { useId, useState } from 'preact/hooks';
import { FacePicker } from '../../controls/FacePicker';
import type { JournalEntryCheck, NotesGoal, NotesView } from '../../core/protocol';
import type { EntryDraft } from './entry-draft';

type Props = {
  draft: EntryDraft;
  onChange: (draft: EntryDraft) => void;
  /** The problems to show: only after a save was tried. */
  problems: JournalEntryCheck | null;
  textLabel: string;
  rows: number;
  compact: boolean;
  goalGroups: NotesView['goalGroups'];
  /** The edited entry's goal when it is no longer active. */
  inactiveGoal?: NotesGoal | null;
};

export function EntryEditor({ draft, onChange, problems, textLabel, rows, compact, goalGroups, inactiveGoal }: Props) {
  const id = useId();
  const canChooseGoal = goalGroups.length > 0 || inactiveGoal != null;
  const [unfolded, setUnfolded] = useState(false);
  const showMore = !compact || unfolded || draft.goalId !== '' || draft.link !== '' || problems?.link != null;
  const set = (change: Partial<EntryDraft>) => onChange({ ...draft, ...change });
  return (
    <div class="entry-editor">
      <label class="visually-hidden" for={`${id}-text`}>
        {textLabel}
      </label>
      <textarea
        id={`${id}-text`}
        class="entry-editor__text"
        rows={rows}
        placeholder="What is on your mind today?"
        value={draft.text}
        aria-invalid={problems?.text ? 'true' : undefined}
        aria-describedby={problems?.text ? `${id}-text-error` : undefined}
        onInput={(event) => set({ text: event.currentTarget.value })}
      />
      {problems?.text && (
        <p id={`${id}-text-error`} class="entry-editor__error" role="alert">
          {problems.text}
        </p>
      )}
      <div class="entry-editor__mood">
        <p class="entry-editor__label" aria-hidden="true">
          Mood <span class="quiet">(optional)</span>
        </p>
        <FacePicker
          label="Mood"
          size={34}
          value={draft.mood}
          onChange={(mood) => set({ mood })}
          onClear={() => set({ mood: null })}
        />
      </div>
      {!showMore && (
        <button type="button" class="quiet-button entry-editor__more" aria-expanded="false" onClick={() => setUnfolded(true)}>
          {canChooseGoal ? 'Add a goal or a link' : 'Add a link'}
          <ChevronDown size={16} aria-hidden="true" />
        </button>
      )}
      {showMore && (
        <div class="entry-editor__pair">
          {canChooseGoal && (
            <div class="entry-editor__field">
              <label for={`${id}-goal`}>
                About a goal <span class="quiet">(optional)</span>
              </label>
              <select id={`${id}-goal`} value={draft.goalId} onChange={(event) => set({ goalId: event.currentTarget.value })}>
                <option value="">No goal</option>
                {inactiveGoal && <option value={inactiveGoal.id}>{inactiveGoal.name}</option>}
                {goalGroups.map((group) => (
                  <optgroup key={group.scorecard} label={group.scorecard}>
                    {group.goals.map((goal) => (
                      <option key={goal.id} value={goal.id}>
                        {goal.name}
                      </option>
                    ))}
                  </optgroup>
                ))}
              </select>
            </div>
          )}
          <div class="entry-editor__field">
            <label for={`${id}-link`}>
              Link <span class="quiet">(optional)</span>
            </label>
            <input
              id={`${id}-link`}
              type="url"
              inputMode="url"
              placeholder="example.com/article"
              value={draft.link}
              aria-invalid={problems?.link ? 'true' : undefined}
              aria-describedby={problems?.link ? `${id}-link-error` : undefined}
              onInput={(event) => set({ link: event.currentTarget.value })}
            />
            {problems?.link && (
              <p id={`${id}-link-error`} class="entry-editor__error" role="alert">
                {problems.link}
              </p>
            )}
          </div>
        </div>
      )}
    </div>
  );
}
