// Where this copy of the page runs: inside the desktop app, opened as a
// file from disk, or in a browser. Several sections of Settings and the
// download page word themselves by it.
import { inDesktopShell } from '../../platform/shell';

export type Where = 'app' | 'file' | 'browser';

export function whereRunning(): Where {
  if (inDesktopShell()) return 'app';
  if (typeof location !== 'undefined' && location.protocol === 'file:') return 'file';
  return 'browser';
}

/**
 * The platform word. Windows is named only where a Windows installer is
 * offered; this build offers none, so the copy offered is named a Mac.
 * The desktop app names the machine it runs on only as "this computer":
 * it runs on whatever system built it, which is not always a Mac.
 */
export const platform = { name: 'Mac', computer: 'Mac' } as const;
