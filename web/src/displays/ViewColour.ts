// The colour of a view: its face's, or the `none` colour while it has no
// score or only this week's so far.
import type { ScoreView } from '../core/protocol';
import { faceColour, useDisplayWords } from './use-display-words';
import { viewFields } from './ViewBadge';

export function useViewColour(view: ScoreView): string {
  const words = useDisplayWords('viewBadgeWords', { view: viewFields(view) });
  return faceColour(words?.face);
}
