// Which form of Home fits the window: the phone form below 900 pixels, the
// desk form in two columns (`mid`) below 1200, in three (`wide`) from there.
import { useEffect, useState } from 'preact/hooks';

export type WidthClass = 'phone' | 'mid' | 'wide';

export function widthClassOf(width: number): WidthClass {
  if (width < 900) return 'phone';
  return width < 1200 ? 'mid' : 'wide';
}

export function useWidthClass(): WidthClass {
  const [widthClass, setWidthClass] = useState(() => widthClassOf(window.innerWidth));
  useEffect(() => {
    const follow = () => setWidthClass(widthClassOf(window.innerWidth));
    window.addEventListener('resize', follow);
    follow();
    return () => window.removeEventListener('resize', follow);
  }, []);
  return widthClass;
}
