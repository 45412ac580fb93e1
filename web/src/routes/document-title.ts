// Keeps the window's title on the page shown, and gives it back when the
// app frame goes away.
import { useEffect } from 'preact/hooks';

export const appName = 'Lumaro';

export function documentTitle(title: string): string {
  return `${title} · ${appName}`;
}

export function useDocumentTitle(title: string): void {
  useEffect(() => {
    document.title = documentTitle(title);
  }, [title]);
  useEffect(
    () => () => {
      document.title = appName;
    },
    [],
  );
}
