// The floor shared by sparklines drawn side by side, so their heights compare.
import { useDisplayWords } from './use-display-words';

export function useSparkFloor(series: (number | null)[][]): number {
  return useDisplayWords('sparkFloor', { series }) ?? 0;
}
