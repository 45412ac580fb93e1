// The theme attribute follows the setting and, under `system`, whatever set it
// from outside; chosen scorecard hues go onto the document and come off again.
import { afterEach, describe, expect, it } from 'vitest';
import { applyScorecardHues } from './scorecard-hues';
import { createThemeKeeper, effectiveTheme } from './theme-keeper';

const flush = () => new Promise<void>((resolve) => setTimeout(resolve, 0));

describe('the theme', () => {
  it.each([
    ['system', null, null],
    ['system', 'dark', 'dark'],
    ['light', 'dark', 'light'],
    ['dark', null, 'dark'],
  ] as const)('under %s with the outside theme %s is %s', (setting, outside, theme) =>
    expect(effectiveTheme(setting, outside)).toBe(theme),
  );

  it('lets the setting win, and gives the attribute back to the outside under system', async () => {
    const root = document.createElement('div');
    root.setAttribute('data-theme', 'light');
    const keeper = createThemeKeeper(root);
    keeper.apply('dark');
    expect(root.getAttribute('data-theme')).toBe('dark');

    root.setAttribute('data-theme', 'sepia');
    await flush();
    expect(root.getAttribute('data-theme')).toBe('dark');

    keeper.apply('system');
    expect(root.getAttribute('data-theme')).toBe('sepia');
    root.removeAttribute('data-theme');
    await flush();
    keeper.apply('dark');
    keeper.apply('system');
    expect(root.hasAttribute('data-theme')).toBe(false);
    keeper.stop();
  });
});

describe('scorecard hues', () => {
  const root = document.createElement('div');
  afterEach(() => root.removeAttribute('style'));

  it('point a recoloured scorecard at its hue and remove the properties when it has its own', () => {
    applyScorecardHues(root, [{ id: 'healthy', hue: 'berry', builtInHue: 'sea' }]);
    expect(['', '-soft', '-ink'].map((part) => root.style.getPropertyValue(`--sc-healthy${part}`))).toEqual([
      'var(--hue-berry)',
      'var(--hue-berry-soft)',
      'var(--hue-berry-ink)',
    ]);
    applyScorecardHues(root, [{ id: 'healthy', hue: 'sea', builtInHue: 'sea' }]);
    expect(root.getAttribute('style') ?? '').toBe('');
  });
});
