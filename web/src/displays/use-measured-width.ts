// The width of a display's place in whole pixels, followed as it changes;
// null until it is first known. Measured before the browser paints, so the
// display is in the first paint of its place: measured after it, every
// fitted display cost the whole window a second style, layout and paint.
import { useLayoutEffect, useRef, useState } from 'preact/hooks';

export function useMeasuredWidth<T extends HTMLElement>() {
  const ref = useRef<T>(null);
  const [width, setWidth] = useState<number | null>(null);
  useLayoutEffect(() => {
    const element = ref.current;
    if (!element) return;
    const take = (measured: number) => {
      if (measured > 0) setWidth(Math.round(measured));
    };
    take(element.getBoundingClientRect().width);
    if (typeof ResizeObserver === 'undefined') return;
    const observer = new ResizeObserver((entries) => {
      for (const entry of entries) take(entry.contentRect.width);
    });
    observer.observe(element);
    return () => observer.disconnect();
  }, []);
  return { ref, width };
}
