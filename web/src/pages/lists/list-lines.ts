// A list's lines after one tick or one removal, written back whole.
import type { ListLine } from '../../core/protocol';

export function linesToggled(lines: readonly ListLine[], lineId: string): ListLine[] {
  return lines.map((line) => (line.id === lineId ? { ...line, done: !line.done } : line));
}

export function linesWithout(lines: readonly ListLine[], lineId: string): ListLine[] {
  return lines.filter((line) => line.id !== lineId);
}
