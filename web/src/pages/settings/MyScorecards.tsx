// My scorecards: the four sides of life, each the person's to rename, ask
// its own question, fill with areas and colour. The phone's compact form
// keeps the editors folded until asked.
import { ChevronDown, ChevronUp } from 'lucide-preact';
import { useId, useState } from 'preact/hooks';
import type { SettingsView } from '../../core/protocol';
import { ScorecardEditor } from './ScorecardEditor';
import { Section } from './Section';

const deskIntro =
  'A balanced scorecard keeps four sides of life in view at once. The four are yours to name: if Money and Me is not where your attention goes, make it God and Me, or Home and Me, with a question of its own and the areas inside it. Your goals stay where they are.';
const compactIntro = 'The four are yours to name: Money and Me can be God and Me, with its own question, areas and color.';

export function MyScorecards({ view, compact }: { view: SettingsView; compact: boolean }) {
  const [open, setOpen] = useState(false);
  const listId = useId();
  const shown = !compact || open;
  return (
    <Section id="scorecards" title="My scorecards" intro={compact ? compactIntro : deskIntro}>
      {compact && (
        <button
          type="button"
          class="button button--small button--quiet scorecards-toggle"
          aria-expanded={open ? 'true' : 'false'}
          aria-controls={listId}
          onClick={() => setOpen(!open)}
        >
          {open ? 'Hide the four' : 'Make them mine'}
          {open ? <ChevronUp size={16} aria-hidden="true" /> : <ChevronDown size={16} aria-hidden="true" />}
        </button>
      )}
      <ul class="scorecard-editors" id={listId} hidden={!shown}>
        {shown && view.scorecards.map((card) => <ScorecardEditor key={card.id} card={card} hues={view.hues} />)}
      </ul>
    </Section>
  );
}
