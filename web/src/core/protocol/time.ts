// The day the core takes as today (core/api/time_commands.cpp).
import type { DateKey } from './records';

export type TimeCommands = {
  /** Fixes the day the core takes as today; null frees it. */
  setToday: { args: { today: DateKey | null }; value: null };
  todayKey: { args: Record<string, never>; value: DateKey };
};
