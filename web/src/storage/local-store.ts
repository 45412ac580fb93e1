// Local storage as values: reading never throws, writing says whether it
// worked. Storage can be blocked outright (reading `localStorage` throws) or
// full (setItem throws), and the plan must survive both.
import type { Result } from '../core/protocol';

export type KeyStorage = {
  /** The text under the key; null when there is none or storage cannot be read. */
  read(key: string): string | null;
  write(key: string, text: string): Result<null>;
  remove(key: string): Result<null>;
};

export function browserStorage(source: () => Storage = () => window.localStorage): KeyStorage {
  return {
    read(key) {
      try {
        return source().getItem(key);
      } catch {
        return null;
      }
    },
    write(key, text) {
      try {
        source().setItem(key, text);
        return { ok: true, value: null };
      } catch (thrown) {
        return { ok: false, error: `This browser would not store ${key}: ${reasonOf(thrown)}` };
      }
    },
    remove(key) {
      try {
        source().removeItem(key);
        return { ok: true, value: null };
      } catch (thrown) {
        return { ok: false, error: `This browser would not remove ${key}: ${reasonOf(thrown)}` };
      }
    },
  };
}

function reasonOf(thrown: unknown): string {
  return thrown instanceof Error ? thrown.message : String(thrown);
}
