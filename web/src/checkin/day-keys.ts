// The day before a DateKey, counted on the local calendar.
import type { DateKey } from '../core/protocol';

export function dayBefore(key: DateKey): DateKey {
  const [year = 1970, month = 1, day = 1] = key.split('-').map(Number);
  // Noon, so a daylight-saving change never moves the day.
  const date = new Date(year, month - 1, day - 1, 12);
  const pad = (n: number) => String(n).padStart(2, '0');
  return `${date.getFullYear()}-${pad(date.getMonth() + 1)}-${pad(date.getDate())}`;
}
