// Follows a media query live. A browser that cannot answer gives `fallback`.
import { useEffect, useState } from 'preact/hooks';

function matches(query: string, fallback: boolean): boolean {
  try {
    return typeof window.matchMedia === 'function' ? window.matchMedia(query).matches : fallback;
  } catch {
    return fallback;
  }
}

export function useMediaQuery(query: string, fallback = false): boolean {
  const [matched, setMatched] = useState(() => matches(query, fallback));
  useEffect(() => {
    let list: MediaQueryList;
    try {
      if (typeof window.matchMedia !== 'function') return;
      list = window.matchMedia(query);
    } catch {
      return;
    }
    const onChange = () => setMatched(list.matches);
    onChange();
    list.addEventListener('change', onChange);
    return () => list.removeEventListener('change', onChange);
  }, [query]);
  return matched;
}

/** The phone layout and the phone forms of pages are used below 900 px. */
export const phoneQuery = '(max-width: 899px)';
