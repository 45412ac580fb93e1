// Where the plan is kept and the apps, in the browser and inside the desktop
// app; and the Mac card brought back to Home once it was hidden.
import { act } from 'preact/test-utils';
import { afterEach, describe, expect, it } from 'vitest';
import { testPlan } from '../../checkin/test-plan';
import { coreBuilt } from '../../core/node-core';
import { removePage, showPage, type ShownPage } from '../test-page';
import { AppsAndDevices } from './AppsAndDevices';
import { WherePlanKept } from './WherePlanKept';
import { whereRunning } from './where';

let shown: ShownPage;
afterEach(() => {
  removePage(shown.root);
  delete window.__LUMARO_SHELL__;
});

const lines = () => [...shown.root.querySelectorAll('.settings-lines > li')].map((li) => li.textContent);

describe.skipIf(!coreBuilt())('Where my plan is kept, and the apps', () => {
  it('speaks of this browser outside the app', async () => {
    expect(whereRunning()).toBe('browser');
    shown = await showPage(<WherePlanKept where={whereRunning()} />);
    expect(lines()).toEqual([
      'Your plan is kept in this browser, on this device.',
      'There are no ads, and nothing is shared.',
      "Clearing this browser's saved data removes the plan kept on this device. Export everything (JSON), under My data, gives you a copy to keep.",
    ]);
  });

  it('names the folder the desktop app keeps its data in', async () => {
    window.__LUMARO_SHELL__ = { invoke: async () => null, dataFolder: '/home/sam/.local/share/lumaro' };
    expect(whereRunning()).toBe('app');
    shown = await showPage(<WherePlanKept where={whereRunning()} />);
    expect(lines()[0]).toBe('Your plan is kept in this app, on this computer. Its folder is /home/sam/.local/share/lumaro.');
    expect(lines()[2]).toBe('Export everything (JSON), under My data, puts a copy of your plan in your Downloads folder.');
  });

  it('offers the Mac card back only once it was hidden', async () => {
    shown = await showPage(<AppsAndDevices where="app" />);
    expect(lines()).toEqual(['Lumaro for MacYou are using the Lumaro app now.Get Lumaro for Mac ']);
    await act(() => {
      shown.store.setSettings({ macCardDismissed: true });
    });
    const again = [...shown.root.querySelectorAll('button')].find((b) => b.textContent === 'Show the Mac card on Home again')!;
    await act(() => again.click());
    expect(shown.store.getState().data.settings.macCardDismissed).toBe(false);
    expect(shown.store.getState().toasts.map((t) => t.text)).toContain('The Mac card is back on Home');
    expect(lines()).toHaveLength(1);
  });
});
