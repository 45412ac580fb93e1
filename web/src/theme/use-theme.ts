// The theme setting and the scorecards' chosen hues, applied to the document.
import { useEffect, useState } from 'preact/hooks';
import type { ResolvedScorecard } from '../core/protocol';
import { applyScorecardHues } from './scorecard-hues';
import { createThemeKeeper, type ThemeSetting } from './theme-keeper';

export function useThemeSetting(setting: ThemeSetting): void {
  const [keeper] = useState(() => createThemeKeeper(document.documentElement));
  useEffect(() => () => keeper.stop(), [keeper]);
  useEffect(() => keeper.apply(setting), [keeper, setting]);
}

export function useScorecardHues(scorecards: readonly ResolvedScorecard[]): void {
  const key = scorecards.map((card) => `${card.id}:${card.hue}:${card.builtInHue}`).join(',');
  useEffect(() => applyScorecardHues(document.documentElement, scorecards), [key]);
}
