// Appearance: the theme, which the frame applies as soon as it is saved.
import { useApp, useStoreSelect } from '../../app/app-context';
import { SegmentedControl } from '../../controls/SegmentedControl';
import type { Settings } from '../../core/protocol';

type Theme = Settings['theme'];
import { Section } from './Section';

const themes: readonly { value: Theme; label: string }[] = [
  { value: 'system', label: 'Match my device' },
  { value: 'light', label: 'Light' },
  { value: 'dark', label: 'Dark' },
];

export function Appearance() {
  const { store } = useApp();
  const theme = useStoreSelect((state) => state.data.settings.theme);
  return (
    <Section id="appearance" title="Appearance">
      <div class="settings-line">
        <div class="data-row__words">
          <p class="data-row__title">Theme</p>
          <p class="quiet">Light, dark, or whatever your device is set to.</p>
        </div>
        <SegmentedControl label="Theme" value={theme} options={themes} onChange={(value) => store.setSettings({ theme: value })} />
      </div>
    </Section>
  );
}
