// Get Lumaro: the copy for this computer. This build offers nothing to
// download; the card says which copy is in use, and the tiles what a copy
// of its own does and does not do yet.
import { Check, X } from 'lucide-preact';
import { Logo } from '../../controls/Logo';
import { useApp } from '../../app/app-context';
import { version } from '../settings/AboutSection';
import { platform, whereRunning, type Where } from '../settings/where';
import './download.css';

const cardHeading: Record<Where, string> = {
  app: 'You are using the Lumaro app',
  file: 'You are using the Mac copy',
  browser: 'The Mac copy is not offered in this build',
};

const does = [
  'Opens with your plan as it was when you downloaded it.',
  'Works with no connection.',
  'Keeps its plan on that Mac, in the browser you open it with. Use the same browser each time.',
];

const doesNot = [
  'It does not sync.',
  'Changes made in one place do not reach the other.',
  'To move a plan, export it in Settings and import it in the other place.',
  "Clearing that browser's saved data clears the plan in the copy, so export a backup from Settings now and then.",
];

export function DownloadPage() {
  const { store } = useApp();
  const where = whereRunning();
  return (
    <div class="page download-page">
      <header class="download-page__head">
        <h1 class="page__title">Lumaro on your {platform.computer}</h1>
        <p class="quiet">A copy that lives on your {platform.computer} and opens without a connection.</p>
      </header>
      <section class="tile download-card" aria-labelledby="download-card">
        <Logo look="auto" size={56} title="" />
        <h2 id="download-card">{cardHeading[where]}</h2>
        <p class="quiet">Version {version}</p>
      </section>
      <div class="download-tiles">
        <section class="tile" aria-labelledby="download-does">
          <h2 id="download-does">What the Mac copy does</h2>
          <ul class="download-list">
            {does.map((line) => (
              <li key={line}>
                <Check size={18} aria-hidden="true" class="download-list__yes" />
                <span>{line}</span>
              </li>
            ))}
          </ul>
        </section>
        <section class="tile" aria-labelledby="download-not">
          <h2 id="download-not">What it does not do yet</h2>
          <ul class="download-list">
            {doesNot.map((line) => (
              <li key={line}>
                <X size={18} aria-hidden="true" class="download-list__no" />
                <span>{line}</span>
              </li>
            ))}
          </ul>
          <button type="button" class="button button--small download-tiles__settings" onClick={() => store.navigate('settings')}>
            Open Settings
          </button>
        </section>
      </div>
    </div>
  );
}
