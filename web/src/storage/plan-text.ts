// The plan as the text local storage keeps: exactly what JSON.stringify
// writes, but the text of each record in a list is kept with the record and
// reused while the record is the same object. Patches keep the identity of
// every record they do not change (../store/patch.ts), so after a tap on a
// plan of years only the records the tap touched are written out again.
import type { Plan } from '../core/protocol';

const recordTexts = new WeakMap<object, string>();

/** JSON.stringify's text of an item of a list; a record's text is kept with it. */
function itemText(item: unknown): string {
  if (typeof item === 'object' && item !== null) {
    const kept = recordTexts.get(item);
    if (kept !== undefined) return kept;
    const text = JSON.stringify(item);
    recordTexts.set(item, text);
    return text;
  }
  // In a list, what JSON.stringify cannot write (undefined, a function) is null.
  return JSON.stringify(item) ?? 'null';
}

export function planText(plan: Plan): string {
  const members: string[] = [];
  for (const [name, value] of Object.entries(plan)) {
    const text = Array.isArray(value) ? `[${value.map(itemText).join(',')}]` : (JSON.stringify(value) as string | undefined);
    if (text !== undefined) members.push(`${JSON.stringify(name)}:${text}`);
  }
  return `{${members.join(',')}}`;
}
