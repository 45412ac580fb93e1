// Keeps the document's `data-theme` attribute on the plan's theme setting,
// while letting something outside the app (a host page, a test) choose the
// theme whenever the setting is `system`.
import type { Settings } from '../core/protocol';

export type ThemeSetting = Settings['theme'];
/** The theme the attribute should hold; null for no attribute (the system decides). */
export type EffectiveTheme = string | null;

export function effectiveTheme(setting: ThemeSetting, outside: EffectiveTheme): EffectiveTheme {
  return setting === 'system' ? outside : setting;
}

export type ThemeKeeper = { apply(setting: ThemeSetting): void; stop(): void };

/**
 * Remembers the attribute's value at the first `apply` as the outside theme and
 * watches the attribute: a value set from outside that differs from the
 * effective theme becomes the new outside theme, and the setting is applied
 * again (so under `light` or `dark` the setting wins).
 */
export function createThemeKeeper(root: HTMLElement): ThemeKeeper {
  let outside: EffectiveTheme = null;
  let setting: ThemeSetting | null = null;
  let observer: MutationObserver | null = null;

  const sync = () => {
    if (setting === null) return;
    const wanted = effectiveTheme(setting, outside);
    if (root.getAttribute('data-theme') === wanted) return;
    if (wanted === null) root.removeAttribute('data-theme');
    else root.setAttribute('data-theme', wanted);
  };

  const onChange = () => {
    if (setting === null) return;
    const now = root.getAttribute('data-theme');
    if (now === effectiveTheme(setting, outside)) return;
    outside = now;
    sync();
  };

  return {
    apply(next) {
      if (setting === null) {
        outside = root.getAttribute('data-theme');
        if (typeof MutationObserver === 'function') {
          observer = new MutationObserver(onChange);
          observer.observe(root, { attributes: true, attributeFilter: ['data-theme'] });
        }
      }
      setting = next;
      sync();
    },
    stop() {
      observer?.disconnect();
      observer = null;
    },
  };
}
