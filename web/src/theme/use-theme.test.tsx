// The theme and the chosen hues are on the document in the task the root is
// drawn in, so the first paint is already in them.
import { render } from 'preact';
import { afterEach, expect, it } from 'vitest';
import type { ResolvedScorecard } from '../core/protocol';
import { useScorecardHues, useThemeSetting } from './use-theme';

let root: HTMLElement;
afterEach(() => {
  render(null, root);
  root.remove();
  document.documentElement.removeAttribute('data-theme');
  document.documentElement.removeAttribute('style');
});

function Themed() {
  useThemeSetting('dark');
  useScorecardHues([{ id: 'healthy', hue: 'berry', builtInHue: 'sea' } as ResolvedScorecard]);
  return <p>Home</p>;
}

it('puts the theme setting and a chosen hue on the document before any frame or timer', () => {
  root = document.createElement('div');
  document.body.append(root);
  render(<Themed />, root);
  expect(document.documentElement.getAttribute('data-theme')).toBe('dark');
  expect(document.documentElement.style.getPropertyValue('--sc-healthy')).toBe('var(--hue-berry)');
});
