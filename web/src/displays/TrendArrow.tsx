// A small arrow up, down or level, toned good, bad or level.
import type { Trend, TrendWords } from '../core/protocol';
import { useDisplayWords } from './use-display-words';

export type TrendArrowProps = {
  direction: Trend | null;
  good?: boolean | null;
  size?: number;
  label?: string;
};

export function TrendArrow({ direction, good = null, size = 18, label = '' }: TrendArrowProps) {
  const words = useDisplayWords('trendWords', { direction, good, label });
  return words ? <ArrowMark words={words} size={size} /> : null;
}

const paths: Record<Trend, string> = {
  up: 'M12 19V5M6 11l6-6 6 6',
  down: 'M12 5v14M6 13l6 6 6-6',
  level: 'M5 12h14M13 6l6 6-6 6',
};

/** The arrow for words already known; no direction is an empty, spoken placeholder. */
export function ArrowMark({ words, size = 18 }: { words: TrendWords; size?: number }) {
  if (words.direction === null) {
    return (
      <span
        class="trend-arrow trend-arrow--none"
        role="img"
        aria-label={words.label}
        title={words.label}
        style={{ width: `${size}px`, height: `${size}px` }}
      />
    );
  }
  return (
    <svg
      class="trend-arrow"
      data-direction={words.direction}
      data-tone={words.tone ?? 'level'}
      width={size}
      height={size}
      viewBox="0 0 24 24"
      role="img"
      aria-label={words.label}
      focusable="false"
    >
      <title>{words.label}</title>
      <path
        d={paths[words.direction]}
        fill="none"
        stroke="currentColor"
        stroke-width="2.6"
        stroke-linecap="round"
        stroke-linejoin="round"
      />
    </svg>
  );
}
