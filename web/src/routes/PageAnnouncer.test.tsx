import { render } from 'preact';
import { act } from 'preact/test-utils';
import { afterEach, describe, expect, it } from 'vitest';
import { useDocumentTitle } from './document-title';
import { PageAnnouncer } from './PageAnnouncer';
import type { Route } from './route';

const root = document.createElement('div');
afterEach(() => act(() => render(null, root)));

function TitledPage({ route, title }: { route: Route; title: string }) {
  useDocumentTitle(title);
  return <PageAnnouncer route={route} title={title} />;
}

function show(route: Route, title: string) {
  act(() => render(<TitledPage route={route} title={title} />, root));
  return { said: root.textContent, windowTitle: document.title };
}

describe('the page announcement and window title', () => {
  it('say nothing on the first page, then each new page title', () => {
    expect(show({ name: 'home' }, 'Home')).toEqual({ said: '', windowTitle: 'Home · Lumaro' });
    expect(show({ name: 'medos' }, 'Me Dos')).toEqual({ said: 'Me Dos', windowTitle: 'Me Dos · Lumaro' });
    expect(show({ name: 'goal', id: 'g1' }, 'Run')).toEqual({ said: 'Run', windowTitle: 'Run · Lumaro' });
    expect(show({ name: 'goal', id: 'g2' }, 'Read')).toEqual({ said: 'Read', windowTitle: 'Read · Lumaro' });
  });

  it('do not announce the same page again when only its title changes', () => {
    show({ name: 'home' }, 'Home');
    show({ name: 'goal', id: 'g1' }, 'Run');
    expect(show({ name: 'goal', id: 'g1' }, 'Run a 5K')).toEqual({ said: 'Run', windowTitle: 'Run a 5K · Lumaro' });
  });

  it('is a polite live region', () => {
    show({ name: 'home' }, 'Home');
    const region = root.querySelector('[aria-live]')!;
    expect(region.getAttribute('aria-live')).toBe('polite');
  });

  it('gives the window back its plain name when the frame goes away', () => {
    show({ name: 'medos' }, 'Me Dos');
    act(() => render(null, root));
    expect(document.title).toBe('Lumaro');
  });
});
