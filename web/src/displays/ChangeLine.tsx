// The change since last week: arrow, points and words, or a first-week note.
import type { ScoreView } from '../core/protocol';
import { ChipMark } from './PointsChip';
import { ArrowMark } from './TrendArrow';
import { useDisplayWords } from './use-display-words';
import { viewFields } from './ViewBadge';

export type ChangeLineProps = { view: ScoreView; words?: string };

export function ChangeLine({ view, words }: ChangeLineProps) {
  const line = useDisplayWords('changeLineWords', { view: viewFields(view), ...(words === undefined ? {} : { words }) });
  if (!line) return null;
  if (line.firstWeek) return <p class="change-line change-line--first">{line.text}</p>;
  return (
    <p class="change-line">
      <ArrowMark words={line.trend} size={16} />
      <ChipMark words={line.chip} />
      <span class="change-line__words">{line.words}</span>
    </p>
  );
}
