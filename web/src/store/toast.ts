// Short confirmations shown over the page for a few seconds.

export type ToastTone = 'plain' | 'good';
/** `undo`: the toast of a change that is hard to see carries "Undo", which takes back the last change. */
export type Toast = { id: string; text: string; tone: ToastTone; undo?: true };
export type ToastOptions = { undo?: boolean };

/** How long a toast stays before it dismisses itself. */
export const toastLifetimeMs = 3_800;
/** A toast with "Undo" stays longer: time to read it and reach the button. */
export const undoToastLifetimeMs = 8_000;

/** "t", six random base-36 characters and the last four base-36 digits of the time, as other ids. */
export function makeToastId(now: number = Date.now(), random: () => number = Math.random): string {
  let letters = '';
  for (let i = 0; i < 6; i += 1) letters += Math.floor(random() * 36).toString(36);
  return `t${letters}${now.toString(36).slice(-4)}`;
}
