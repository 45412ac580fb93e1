// A plan's link against the real core: only web and mail addresses become
// links; the rest, markup included, shows as the text the plan holds.
import { render } from 'preact';
import { act } from 'preact/test-utils';
import { afterEach, beforeAll, describe, expect, it } from 'vitest';
import { AppContext, type AppServices } from '../app/app-context';
import type { CoreAccess } from '../app/start';
import { accessTo } from '../core/core';
import { startNodeCore } from '../core/node-core';
import type { CoreModule } from '../core/wasm-module';
import { PlanLink } from './PlanLink';

let module: CoreModule;
beforeAll(async () => {
  const started = await startNodeCore();
  if (!started.ok) throw new Error(started.error);
  module = started.value;
});

let root: HTMLElement;
afterEach(() => {
  render(null, root);
  root.remove();
});

async function show(link: string, label?: string) {
  const core: CoreAccess = accessTo(module);
  const services = { core } as unknown as AppServices;
  root = document.createElement('div');
  document.body.append(root);
  await act(() => {
    render(
      <AppContext.Provider value={services}>
        <PlanLink link={link}>{label}</PlanLink>
      </AppContext.Provider>,
      root,
    );
  });
}

describe('PlanLink', () => {
  it.each([
    ['https://example.org/run', 'https://example.org/run'],
    ['  mailto:sam@example.org ', 'mailto:sam@example.org'],
  ])('draws %j as a link that opens apart from the app', async (link, href) => {
    await show(link);
    const anchor = root.querySelector('a')!;
    expect(anchor.getAttribute('href')).toBe(href);
    expect(anchor.getAttribute('target')).toBe('_blank');
    expect(anchor.getAttribute('rel')).toBe('noopener noreferrer');
    expect(anchor.textContent).toBe(link);
  });

  it.each([
    'javascript:alert(document.cookie)',
    'data:text/html,<script>alert(1)</script>',
    'java\tscript:alert(1)',
    '<a href="javascript:alert(1)">press</a>',
    'example.org/run',
  ])('shows %j as plain text', async (link) => {
    await show(link);
    expect(root.querySelector('a, script')).toBeNull();
    expect(root.textContent).toBe(link);
  });

  it('reads as its label, and the label stays text too', async () => {
    await show('javascript:alert(1)', '<b>My run</b>');
    expect(root.querySelector('a, b')).toBeNull();
    expect(root.textContent).toBe('<b>My run</b>');
  });
});
