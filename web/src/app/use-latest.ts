// A ref that always holds the value of the latest draw, for handlers that are
// made once (or registered with a library) but must act on what is shown now.
import type { RefObject } from 'preact';
import { useRef } from 'preact/hooks';

export function useLatest<T>(value: T): RefObject<T> {
  const latest = useRef(value);
  latest.current = value;
  return latest;
}
