// A view's badge: this week so far shows no face yet and "{score} so far".
import type { ScoreView } from '../core/protocol';
import { BadgePill } from './FaceBadge';
import { useDisplayWords } from './use-display-words';

export type ViewBadgeProps = { view: ScoreView; showScore?: boolean };

export function ViewBadge({ view, showScore = false }: ViewBadgeProps) {
  const words = useDisplayWords('viewBadgeWords', { view: viewFields(view), showScore });
  return words ? <BadgePill words={words} /> : null;
}

/** Only what the words depend on, so a view's long series is not sent each draw. */
export function viewFields(view: ScoreView) {
  return { score: view.score, provisional: view.provisional, delta: view.delta, trend: view.trend };
}
