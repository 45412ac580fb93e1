// The theme setting and the scorecards' chosen hues, applied to the document
// before the browser paints: applied after it, a dark theme or a chosen hue
// showed the first screen in the default colours, then styled, laid out and
// painted the whole window again.
import { useLayoutEffect, useState } from 'preact/hooks';
import type { ResolvedScorecard } from '../core/protocol';
import { applyScorecardHues } from './scorecard-hues';
import { createThemeKeeper, type ThemeSetting } from './theme-keeper';

export function useThemeSetting(setting: ThemeSetting): void {
  const [keeper] = useState(() => createThemeKeeper(document.documentElement));
  useLayoutEffect(() => () => keeper.stop(), [keeper]);
  useLayoutEffect(() => keeper.apply(setting), [keeper, setting]);
}

export function useScorecardHues(scorecards: readonly ResolvedScorecard[]): void {
  const key = scorecards.map((card) => `${card.id}:${card.hue}:${card.builtInHue}`).join(',');
  useLayoutEffect(() => applyScorecardHues(document.documentElement, scorecards), [key]);
}
