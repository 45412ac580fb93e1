// The change in points: "+6", "0" or "-12", toned by the 5-point band.
import type { PointsChipWords } from '../core/protocol';
import { useDisplayWords } from './use-display-words';

export type PointsChipProps = { delta: number | null; suffix?: string };

export function PointsChip({ delta, suffix = '' }: PointsChipProps) {
  const words = useDisplayWords('pointsChipWords', { delta, suffix });
  return words ? <ChipMark words={words} /> : null;
}

export function ChipMark({ words }: { words: PointsChipWords }) {
  return (
    <strong class="points-chip" data-tone={words.tone}>
      {words.text}
    </strong>
  );
}
