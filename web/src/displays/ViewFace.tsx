// The face of a view's score; a week still under way shows the empty face,
// titled "This week so far".
import { Face } from '../app/Face';
import type { ScoreView } from '../core/protocol';
import { useDisplayWords } from './use-display-words';
import { viewFields } from './ViewBadge';

export type ViewFaceProps = { view: ScoreView; size?: number };

export function ViewFace({ view, size = 32 }: ViewFaceProps) {
  const words = useDisplayWords('viewBadgeWords', { view: viewFields(view) });
  return <Face face={words?.face ?? 'none'} size={size} title={words?.title ?? ''} />;
}
