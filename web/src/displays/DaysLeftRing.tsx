// A ring of a goal's time gone, with the days left in the middle.
import { Ring } from './Ring';
import { useDisplayWords } from './use-display-words';

export type DaysLeftRingProps = { daysLeft: number; totalDays: number; size?: number };

export function DaysLeftRing({ daysLeft, totalDays, size = 58 }: DaysLeftRingProps) {
  const words = useDisplayWords('daysLeftWords', { daysLeft: Math.round(daysLeft), totalDays: Math.round(totalDays) });
  if (!words) return null;
  return (
    <Ring value={words.share} size={size} stroke={5} colour="var(--brand-deep, var(--brand))" label={words.spoken}>
      <span class="days-left__count">{words.count}</span>
      <span class="days-left__word">{words.word}</span>
    </Ring>
  );
}
