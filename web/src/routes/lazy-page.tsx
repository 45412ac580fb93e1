// A page whose script is loaded when it is first shown, so start-up runs only
// what Home and the frame need. While the script loads, the page's place
// holds the same empty, busy placeholder start-up uses; a script that could
// not be loaded says so in words with a way to try again. Once loaded, the
// page is drawn at once on every later visit.
import type { JSX } from 'preact';
import { useEffect, useState } from 'preact/hooks';
import { PagePending } from '../app/first-page';

export type LazyPage<P> = ((props: P) => JSX.Element | null) & {
  /** Starts loading the page's script (once); settles when it is in, or could not be loaded. */
  preload(): Promise<void>;
};

/**
 * A page drawn by `draw` from the module `load` gives. The loaded module is
 * kept with the page, as the browser keeps the script: it never changes
 * once loaded. A failed load is forgotten, so the next try asks again.
 */
export function lazyPage<M, P>(load: () => Promise<M>, draw: (module: M, props: P) => JSX.Element | null): LazyPage<P> {
  let loaded: { module: M } | null = null;
  let loading: Promise<M> | null = null;
  const start = (): Promise<M> => {
    loading ??= load().then(
      (module) => {
        loaded = { module };
        return module;
      },
      (error: unknown) => {
        loading = null;
        throw error;
      },
    );
    return loading;
  };

  function Page(props: P): JSX.Element | null {
    const [attempt, setAttempt] = useState(0);
    const [outcome, setOutcome] = useState<'waiting' | 'in' | 'failed'>('waiting');
    const drawnLoaded = loaded !== null;
    useEffect(() => {
      if (loaded) {
        // Preloading may bring the script in between the placeholder's
        // drawing and this effect; the page is then drawn now.
        if (!drawnLoaded) setOutcome('in');
        return;
      }
      let live = true;
      start().then(
        () => live && setOutcome('in'),
        (error: unknown) => {
          // Kept in the console for whoever looks into it; the page says it in words.
          console.error('A page could not be loaded:', error);
          if (live) setOutcome('failed');
        },
      );
      return () => {
        live = false;
      };
    }, [attempt]);

    if (loaded) return draw(loaded.module, props);
    if (outcome === 'failed') {
      return (
        <PageLoadFailed
          onRetry={() => {
            // The button goes with the notice; the focus waits in the page area for the page.
            document.getElementById('main')?.focus();
            setOutcome('waiting');
            setAttempt((n) => n + 1);
          }}
        />
      );
    }
    return <PagePending />;
  }
  Page.preload = () =>
    start().then(
      () => undefined,
      () => undefined,
    );
  return Page;
}

/** The page's place when its script could not be loaded. */
function PageLoadFailed({ onRetry }: { onRetry: () => void }) {
  return (
    <div class="error-screen">
      <section class="tile error-screen__tile" role="alert" aria-labelledby="page-load-failed-title">
        <h1 id="page-load-failed-title" class="error-screen__title">
          This page could not be loaded
        </h1>
        <p class="error-screen__text">
          Lumaro could not read the part of itself that draws this page. Your plan is still here. Try again, or go to
          another page.
        </p>
        <div class="error-screen__actions">
          <button type="button" class="button button--primary" onClick={onRetry}>
            Try again
          </button>
        </div>
      </section>
    </div>
  );
}
