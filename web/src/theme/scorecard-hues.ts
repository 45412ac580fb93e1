// A scorecard the user gave another colour draws in that hue everywhere: the
// document's --sc-{id} properties point at the chosen hue, and are removed
// again when the scorecard has its own hue, so the style sheet's values apply.
import type { ResolvedScorecard } from '../core/protocol';

const parts = ['', '-soft', '-ink'] as const;

export function applyScorecardHues(root: HTMLElement, scorecards: readonly Pick<ResolvedScorecard, 'id' | 'hue' | 'builtInHue'>[]): void {
  for (const card of scorecards) {
    for (const part of parts) {
      const property = `--sc-${card.id}${part}`;
      if (card.hue === card.builtInHue) root.style.removeProperty(property);
      else root.style.setProperty(property, `var(--hue-${card.hue}${part})`);
    }
  }
}
