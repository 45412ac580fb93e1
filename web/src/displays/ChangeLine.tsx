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
    // Laid out as text, so a narrow place wraps between the words but never
    // parts the arrow and the points from the words after them.
    <p class="change-line">
      <span class="change-line__mark">
        <ArrowMark words={line.trend} size={16} />
        <ChipMark words={line.chip} />
      </span>
      <span class="change-line__words">{line.words}</span>
    </p>
  );
}
