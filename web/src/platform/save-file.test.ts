import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { saveFile } from './save-file';
import { inDesktopShell } from './shell';

afterEach(() => {
  delete window.__LUMARO_SHELL__;
  vi.restoreAllMocks();
  vi.useRealTimers();
});

describe('saveFile inside the desktop shell', () => {
  it.each([
    ['text', 'a,b\n1,2\n'],
    ['a blob, read as text', new Blob(['a,b\n1,2\n'], { type: 'text/csv' })],
  ])('hands %s to save_to_downloads and reports saved', async (_, contents) => {
    const invoke = vi.fn().mockResolvedValue('/home/me/Downloads/lumaro-goals.csv');
    window.__LUMARO_SHELL__ = { invoke };

    expect(inDesktopShell()).toBe(true);
    await expect(saveFile('lumaro-goals.csv', contents, 'text/csv')).resolves.toBe('saved');
    expect(invoke).toHaveBeenCalledTimes(1);
    expect(invoke).toHaveBeenCalledWith('save_to_downloads', {
      filename: 'lumaro-goals.csv',
      contents: 'a,b\n1,2\n',
    });
  });

  it.each([
    ['the command is refused', { invoke: vi.fn().mockRejectedValue(new Error('The file name is not valid')) }],
    ['invoke throws before promising', { invoke: vi.fn(() => { throw new Error('bridge gone'); }) }],
    ['the bridge has no invoke', {}],
  ])('reports unavailable when %s, without downloading', async (_, bridge) => {
    window.__LUMARO_SHELL__ = bridge;
    const click = vi.spyOn(HTMLAnchorElement.prototype, 'click');

    await expect(saveFile('lumaro-plan.json', '{}')).resolves.toBe('unavailable');
    expect(click).not.toHaveBeenCalled();
  });
});

describe('saveFile in a browser', () => {
  let live: Set<string>;
  let made: Blob[];

  beforeEach(() => {
    live = new Set();
    made = [];
    let n = 0;
    vi.spyOn(URL, 'createObjectURL').mockImplementation((blob) => {
      made.push(blob as Blob);
      const url = `blob:lumaro/${++n}`;
      live.add(url);
      return url;
    });
    vi.spyOn(URL, 'revokeObjectURL').mockImplementation((url) => {
      live.delete(url);
    });
  });

  it('clicks a download link named for the file, then takes it away', async () => {
    const seen: { download: string; href: string; attached: boolean }[] = [];
    vi.spyOn(HTMLAnchorElement.prototype, 'click').mockImplementation(function (this: HTMLAnchorElement) {
      seen.push({ download: this.download, href: this.href, attached: this.isConnected });
    });

    expect(inDesktopShell()).toBe(false);
    await expect(saveFile('lumaro-plan.json', '{"schema":1}', 'application/json')).resolves.toBe('saved');

    expect(seen).toEqual([{ download: 'lumaro-plan.json', href: 'blob:lumaro/1', attached: true }]);
    expect(document.querySelector('a[download]')).toBeNull();
    expect(made[0]?.type).toBe('application/json');
    expect(await made[0]?.text()).toBe('{"schema":1}');
  });

  it('uses a given blob as it is', async () => {
    vi.spyOn(HTMLAnchorElement.prototype, 'click').mockImplementation(() => {});
    const blob = new Blob(['x'], { type: 'text/csv' });

    await saveFile('lumaro-check-ins.csv', blob, 'application/octet-stream');

    expect(made).toEqual([blob]);
  });

  it('keeps the object URL for 4 seconds after the click', async () => {
    vi.useFakeTimers();
    vi.spyOn(HTMLAnchorElement.prototype, 'click').mockImplementation(() => {});

    await saveFile('lumaro-plan.json', '{}');
    expect(live.has('blob:lumaro/1')).toBe(true);

    vi.advanceTimersByTime(3999);
    expect(live.has('blob:lumaro/1')).toBe(true);

    vi.advanceTimersByTime(1);
    expect(live.has('blob:lumaro/1')).toBe(false);
  });

  it('reports unavailable when the browser refuses a step', async () => {
    vi.mocked(URL.createObjectURL).mockImplementation(() => {
      throw new Error('blobs are off');
    });

    await expect(saveFile('lumaro-plan.json', '{}')).resolves.toBe('unavailable');
  });
});
