// Every file the app produces leaves through saveFile. Inside the desktop
// shell it goes straight to the Downloads folder; in a browser it is an
// ordinary download. Callers only learn whether it worked.
import { shellBridge } from './shell';

export type SaveOutcome = 'saved' | 'unavailable';

/** How long a download link's object URL stays alive: the browser reads it after the click. */
export const revokeAfterMs = 4000;

export async function saveFile(
  name: string,
  contents: string | Blob,
  type = 'application/octet-stream',
): Promise<SaveOutcome> {
  const bridge = shellBridge();
  if (bridge != null) return saveThroughShell(bridge.invoke, name, contents);
  return downloadInBrowser(name, contents, type);
}

async function saveThroughShell(
  invoke: ((command: string, args: Record<string, unknown>) => Promise<unknown>) | undefined,
  name: string,
  contents: string | Blob,
): Promise<SaveOutcome> {
  if (typeof invoke !== 'function') return 'unavailable';
  try {
    const text = typeof contents === 'string' ? contents : await contents.text();
    await invoke('save_to_downloads', { filename: name, contents: text });
    return 'saved';
  } catch {
    // The shell's error text is for developers; the page only says it failed.
    return 'unavailable';
  }
}

function downloadInBrowser(name: string, contents: string | Blob, type: string): SaveOutcome {
  try {
    const blob = typeof contents === 'string' ? new Blob([contents], { type }) : contents;
    const url = URL.createObjectURL(blob);
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    link.style.display = 'none';
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), revokeAfterMs);
    return 'saved';
  } catch {
    return 'unavailable';
  }
}
