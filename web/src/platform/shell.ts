// The desktop shell puts a bridge object on the window before the page runs;
// its presence is how the page knows it is inside the shell.

export type ShellBridge = {
  invoke?: (command: string, args: Record<string, unknown>) => Promise<unknown>;
};

declare global {
  interface Window {
    __LUMARO_SHELL__?: ShellBridge;
  }
}

export function shellBridge(): ShellBridge | undefined {
  return typeof window === 'undefined' ? undefined : window.__LUMARO_SHELL__;
}

export function inDesktopShell(): boolean {
  return shellBridge() != null;
}
