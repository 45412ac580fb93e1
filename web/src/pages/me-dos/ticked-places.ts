// The Me Dos ticked in the To Do list a moment ago, with the places their
// rows had: each is remembered for 1.1 seconds, so a ticked row stays where
// it was, shown done, before the list closes up.
import { useCallback, useEffect, useRef, useState } from 'preact/hooks';
import type { TickedPlace } from '../../core/protocol';

export const tickedRowMs = 1100;

export function remembered(list: readonly TickedPlace[], meDoId: string, place: number): TickedPlace[] {
  return [...list.filter((tick) => tick.meDoId !== meDoId), { meDoId, place }];
}

export function forgotten(list: readonly TickedPlace[], meDoId: string): TickedPlace[] {
  return list.some((tick) => tick.meDoId === meDoId) ? list.filter((tick) => tick.meDoId !== meDoId) : [...list];
}

/** The remembered places, and the two ways to change them; timers stop when the page closes. */
export function useTickedPlaces() {
  const [ticked, setTicked] = useState<readonly TickedPlace[]>([]);
  const timers = useRef(new Map<string, ReturnType<typeof setTimeout>>());

  const forget = useCallback((meDoId: string) => {
    const timer = timers.current.get(meDoId);
    if (timer !== undefined) clearTimeout(timer);
    timers.current.delete(meDoId);
    setTicked((list) => (list.some((tick) => tick.meDoId === meDoId) ? forgotten(list, meDoId) : list));
  }, []);

  const remember = useCallback(
    (meDoId: string, place: number) => {
      const timer = timers.current.get(meDoId);
      if (timer !== undefined) clearTimeout(timer);
      timers.current.set(
        meDoId,
        setTimeout(() => forget(meDoId), tickedRowMs),
      );
      setTicked((list) => remembered(list, meDoId, place));
    },
    [forget],
  );

  useEffect(() => {
    const running = timers.current;
    return () => {
      for (const timer of running.values()) clearTimeout(timer);
      running.clear();
    };
  }, []);

  return { ticked, remember, forget };
}
