// Re-renders a component whenever a subscribable source changes.
import { useEffect, useState } from 'preact/hooks';

export type Subscribable<T> = { subscribe(listener: (value: T) => void): () => void };

export function useSubscribed<T>(source: Subscribable<T>, read: () => T): T {
  const [value, setValue] = useState(read);
  useEffect(() => {
    setValue(read);
    return source.subscribe(() => setValue(read));
    // The reader belongs to the source; a new source brings a new reader.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [source]);
  return value;
}
