// Where my plan is kept: this copy's own place for the plan, that nothing
// is shared, and how to keep a copy of it.
import { Download, HardDrive, ShieldCheck } from 'lucide-preact';
import { shellDataFolder } from '../../platform/shell';
import { Section } from './Section';
import type { Where } from './where';

const keptLine: Record<Where, string> = {
  app: 'Your plan is kept in this app, on this computer.',
  file: 'This is the Mac copy. Its plan stays on this Mac, in the browser you opened it with.',
  browser: 'Your plan is kept in this browser, on this device.',
};

const copyLine: Record<Where, string> = {
  app: 'Export everything (JSON), under My data, puts a copy of your plan in your Downloads folder.',
  file: "Clearing this browser's saved data removes the plan kept on this device. Export everything (JSON), under My data, gives you a copy to keep.",
  browser:
    "Clearing this browser's saved data removes the plan kept on this device. Export everything (JSON), under My data, gives you a copy to keep.",
};

export function WherePlanKept({ where }: { where: Where }) {
  const folder = where === 'app' ? shellDataFolder() : null;
  return (
    <Section id="kept" title="Where my plan is kept">
      <ul class="settings-lines">
        <li>
          <HardDrive size={20} aria-hidden="true" />
          <span>
            {keptLine[where]}
            {folder && (
              <>
                {' '}
                Its folder is <code class="settings-folder">{folder}</code>.
              </>
            )}
          </span>
        </li>
        <li>
          <ShieldCheck size={20} aria-hidden="true" />
          <span>There are no ads, and nothing is shared.</span>
        </li>
        <li>
          <Download size={20} aria-hidden="true" />
          <span>{copyLine[where]}</span>
        </li>
      </ul>
    </Section>
  );
}
