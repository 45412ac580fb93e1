// The About me sections as the flows and the sub-pages place them. Until
// the sections themselves are here, each shows what it will hold; the name,
// the only thing the first step needs, can already be given.
import { useApp, useStoreState } from '../../app/app-context';
import type { ProfileKey } from './sub-pages';

type ReflectionProps = { nameError: boolean; onNameChange?: () => void };

export function ReflectionBody({ nameError, onNameChange }: ReflectionProps) {
  const { store } = useApp();
  const { data } = useStoreState();
  return (
    <div class="tile start-section">
      <label class="start-field" for="start-name">
        <span>Your name</span>
        <input
          id="start-name"
          maxLength={60}
          value={data.profile.name}
          aria-invalid={nameError ? 'true' : undefined}
          aria-describedby={nameError ? 'start-name-error' : undefined}
          onInput={(event) => {
            store.setProfile({ name: event.currentTarget.value });
            onNameChange?.();
          }}
        />
      </label>
      {nameError && (
        <p id="start-name-error" class="start-error">
          Add your name to continue. It is the only thing this step needs.
        </p>
      )}
      <p class="quiet" id="start-goals">
        Today's mood, your private reflection, your goal lines, and your mission and vision come here.
      </p>
    </div>
  );
}

export function KnowMeBody(_: { scorecards: readonly string[]; style: boolean; deeper: boolean }) {
  return (
    <div class="tile start-section" id="start-statements">
      <p class="quiet">The statements to agree or disagree with, and the questions about your style, come here.</p>
    </div>
  );
}

export function ProfileBody(_: { onEdit: (key: ProfileKey) => void }) {
  return (
    <div class="tile start-section">
      <p class="quiet">Everything you have told Lumaro, reflected back on one page, comes here.</p>
    </div>
  );
}

export function PersonalityBody() {
  return (
    <div class="tile start-section" id="start-deeper">
      <p class="quiet">Twenty statements about five broad sides of you come here.</p>
    </div>
  );
}
