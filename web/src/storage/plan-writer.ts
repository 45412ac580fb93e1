// Writing the plan's text for local storage in slices, so that saving a plan
// of years never holds the page's thread for the whole JSON.stringify: each
// slice writes a few lists or a run of records, in its own task, and the text
// is handed over when it is whole. The text is exactly JSON.stringify's.
//
// (Keeping the text of unchanged records between writes was measured and
// dropped: joining 43,000 kept texts took V8 longer than writing the plan
// afresh with JSON.stringify.)
import type { Plan } from '../core/protocol';

/** Runs `run` in a later task; gives back how to cancel it. */
export type Later = (run: () => void) => () => void;

export const inNextTask: Later = (run) => {
  const id = setTimeout(run, 0);
  return () => clearTimeout(id);
};

/** Records of a long list written per slice; a slice also ends after `sliceMs`. */
const recordsPerPiece = 2000;
const sliceMs = 8;

/** The plan's text as pieces to write one after another; joined, they are JSON.stringify(plan). */
function pieces(plan: Plan): (() => string)[] {
  const out: (() => string)[] = [];
  let first = true;
  for (const [name, value] of Object.entries(plan)) {
    if (value === undefined || typeof value === 'function' || typeof value === 'symbol') continue;
    const head = `${first ? '{' : ','}${JSON.stringify(name)}:`;
    first = false;
    if (!Array.isArray(value) || value.length <= recordsPerPiece) {
      out.push(() => head + JSON.stringify(value));
      continue;
    }
    for (let from = 0; from < value.length; from += recordsPerPiece) {
      const to = Math.min(from + recordsPerPiece, value.length);
      // The inside of the slice's list, between its brackets.
      out.push(() => (from === 0 ? `${head}[` : ',') + JSON.stringify(value.slice(from, to)).slice(1, -1) + (to === value.length ? ']' : ''));
    }
  }
  out.push(() => (first ? '{}' : '}'));
  return out;
}

/** The whole text at once (the page is closing, or a write must happen now). */
export function planTextNow(plan: Plan): string {
  return JSON.stringify(plan);
}

/**
 * Writes the text of `plan` in slices, each in a later task, and gives it to
 * `done` in a task of its own. Gives back how to stop (nothing is given then).
 */
export function planTextInSlices(plan: Plan, done: (text: string) => void, later: Later = inNextTask): () => void {
  const todo = pieces(plan);
  let text = '';
  let next = 0;
  let cancel = () => {};
  const slice = () => {
    const until = performance.now() + sliceMs;
    while (next < todo.length && performance.now() < until) text += (todo[next++] as () => string)();
    cancel = next < todo.length ? later(slice) : later(() => done(text));
  };
  cancel = later(slice);
  return () => cancel();
}
