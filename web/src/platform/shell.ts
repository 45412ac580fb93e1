// The desktop shell puts a bridge object on the window before the page runs;
// its presence is how the page knows it is inside the shell.

export type ShellBridge = {
  invoke?: (command: string, args: Record<string, unknown>) => Promise<unknown>;
  /** The folder where the app keeps its data, the plan among it. */
  dataFolder?: string;
};

declare global {
  interface Window {
    __LUMARO_SHELL__?: ShellBridge;
  }
}

export function shellBridge(): ShellBridge | undefined {
  return typeof window === 'undefined' ? undefined : window.__LUMARO_SHELL__;
}

/** The desktop app's data folder; null outside the app or when it names none. */
export function shellDataFolder(): string | null {
  const folder = shellBridge()?.dataFolder;
  return typeof folder === 'string' && folder !== '' ? folder : null;
}

export function inDesktopShell(): boolean {
  return shellBridge() != null;
}
