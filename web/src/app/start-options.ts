// Start-up options a host may set on the window before the page runs
// (tests and the shell use them to pin the day, start empty or reach the store).
import type { DateKey } from '../core/protocol';
import { isRouteName, type RouteName } from '../routes/route';

/** `failPage` makes the page of one route fail while drawing, for tests of the error screen. */
export type StartOptions = { today?: DateKey; fresh?: true; expose?: true; failPage?: RouteName };

declare global {
  interface Window {
    __LUMARO__?: unknown;
  }
}

const dateKeyShape = /^\d{4}-\d{2}-\d{2}$/;

/** Reads `window.__LUMARO__`; anything malformed is ignored rather than trusted. */
export function readStartOptions(source: unknown): StartOptions {
  if (typeof source !== 'object' || source === null) return {};
  const { today, fresh, expose, failPage } = source as { today?: unknown; fresh?: unknown; expose?: unknown; failPage?: unknown };
  return {
    ...(typeof today === 'string' && dateKeyShape.test(today) ? { today } : {}),
    ...(fresh === true ? { fresh } : {}),
    ...(expose === true ? { expose } : {}),
    ...(typeof failPage === 'string' && isRouteName(failPage) ? { failPage } : {}),
  };
}
