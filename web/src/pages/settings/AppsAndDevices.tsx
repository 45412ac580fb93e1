// Apps and devices: the copy of Lumaro for this computer, and the way back
// for its card on Home once it was hidden.
import { ArrowRight, Laptop, LayoutDashboard } from 'lucide-preact';
import { useApp, useStoreSelect } from '../../app/app-context';
import { RouteLink } from '../../controls/RouteLink';
import { Section } from './Section';
import { platform, type Where } from './where';

const usingLine: Record<Where, string> = {
  app: 'You are using the Lumaro app now.',
  file: 'You are using the Mac copy now.',
  browser: 'A copy of Lumaro that lives on your Mac.',
};

export function AppsAndDevices({ where }: { where: Where }) {
  const { store } = useApp();
  const dismissed = useStoreSelect((state) => state.data.settings.macCardDismissed);
  return (
    <Section id="apps" title="Apps and devices">
      <ul class="settings-lines">
        <li>
          <Laptop size={20} aria-hidden="true" />
          <div class="settings-lines__words">
            <p class="data-row__title">Lumaro for {platform.name}</p>
            <p class="quiet">{usingLine[where]}</p>
          </div>
          <RouteLink route={{ name: 'download' }} class="button button--small">
            Get Lumaro for {platform.name} <ArrowRight size={16} aria-hidden="true" />
          </RouteLink>
        </li>
        {dismissed && (
          <li>
            <LayoutDashboard size={20} aria-hidden="true" />
            <div class="settings-lines__words">
              <p class="data-row__title">The {platform.name} card on Home</p>
              <p class="quiet">You hid it. It can come back whenever you like.</p>
            </div>
            <button
              type="button"
              class="button button--small"
              onClick={() => {
                const shown = store.setSettings({ macCardDismissed: false });
                if (shown.ok) store.toast(`The ${platform.name} card is back on Home`, 'good');
                else store.toast(shown.error);
              }}
            >
              Show the {platform.name} card on Home again
            </button>
          </li>
        )}
      </ul>
    </Section>
  );
}
