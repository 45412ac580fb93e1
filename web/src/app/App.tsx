// The page: starts the core and the plan, then draws the root: the frame with
// the page of the current route, the dialogs over it and the toasts on top.
import type { ComponentChildren } from 'preact';
import { useEffect, useMemo, useState } from 'preact/hooks';
import './notices.css';
import { CheckInHost } from '../checkin/CheckInHost';
import { Logo } from '../controls/Logo';
import type { Result, ScorecardId } from '../core/protocol';
import { ErrorBoundary } from '../frame/ErrorBoundary';
import { Frame } from '../frame/Frame';
import { ProposalTimer } from '../frame/ProposalTimer';
import { FrameFactsContext, useAskedFrameFacts, useFrameFacts } from '../frame/use-frame-facts';
import { MeDoFormHost } from '../pages/me-do-form/MeDoFormHost';
import { RoutePage } from '../pages/pages';
import { installClickGuard } from '../routes/click-guard';
import { preloadPagesWhenIdle } from '../routes/preload-pages';
import { pageTitle } from '../routes/route-table';
import { useScorecardHues, useThemeSetting } from '../theme/use-theme';
import { AppContext, useApp, useStoreSelect, type AppServices } from './app-context';
import { ChoiceDialog } from './ChoiceDialog';
import { PagePending, usePageAfterFrame } from './first-page';
import { startPage, type CoreAccess, type Started } from './start';
import type { StartOptions } from './start-options';
import type { PlanStore } from '../store/plan-store';
import type { Toast } from '../store/toast';
import { HistoryKeys } from './HistoryKeys';
import { Toasts } from './Toasts';
import { useSubscribed } from './use-subscribed';

type Props = { core: CoreAccess; options: StartOptions; start?: typeof startPage };

export function App({ core, options, start = startPage }: Props) {
  const [state, setState] = useState<Result<Started> | null>(null);

  useEffect(() => {
    let live = true;
    start(core, options).then((result) => live && setState(result));
    return () => {
      live = false;
    };
  }, [core, options, start]);

  const services = useMemo<AppServices | null>(() => (state?.ok ? { core, ...state.value } : null), [core, state]);
  if (services) {
    return (
      <AppContext.Provider value={services}>
        <Root options={options} />
      </AppContext.Provider>
    );
  }
  return (
    <div class="opening">
      <Logo size={72} title="" />
      {state === null && (
        <p class="opening__line" role="status">
          Opening your plan…
        </p>
      )}
      {state !== null && !state.ok && (
        <div class="notice notice--alert opening__error" role="alert">
          <p class="notice__text">{state.error}</p>
        </div>
      )}
    </div>
  );
}

function Root({ options }: { options: StartOptions }) {
  const { store, saving, boot } = useApp();
  // Only what the root draws itself: a change of the plan (a check-in)
  // redraws the frame's facts and the page that shows it, not the root and
  // the hosts below it.
  const theme = useStoreSelect((state) => state.data.settings.theme);
  const bootState = useSubscribed(boot, boot.get);
  useThemeSetting(theme);
  useEffect(() => installClickGuard(window, store), [store]);
  // The other pages' scripts load once start-up is over and the page is idle.
  useEffect(() => preloadPagesWhenIdle(window), []);

  // The first route's page is drawn with the frame around it when the plan is
  // small, in the task after the frame otherwise.
  const pageShown = usePageAfterFrame(() => drawnAtOnce(store));

  if (bootState.booting) return <BootScreen />;
  return (
    <FrameFactsHost>
      <ErrorBoundary whole>
        <FramedPage failPage={options.failPage} pageShown={pageShown} />
      </ErrorBoundary>
      {/* The core runs the proposal engine when this timer says (see ProposalTimer). */}
      <ProposalTimer />
      <CheckInHost />
      <MeDoFormHost />
      {bootState.choice && <ChoiceDialog choice={bootState.choice} saving={saving} />}
      <HistoryKeys store={store} />
      <ToastHost store={store} />
    </FrameFactsHost>
  );
}

/**
 * Up to this many check-ins, the frame and the first page are drawn in one
 * task: Home's first drawing grows with the check-ins its core answer and its
 * charts go over, and with years of them the two drawings together would be
 * one long task.
 */
export const atOnceCheckIns = 5000;

function drawnAtOnce(store: PlanStore): boolean {
  return store.getState().data.checkIns.length <= atOnceCheckIns;
}

/**
 * Asks the frame's facts (the person, the scorecards) whenever the plan
 * changes and gives them to everything below. Its children are the root's
 * elements, unchanged when only the facts change, so only the readers of
 * the facts draw again.
 */
function FrameFactsHost({ children }: { children: ComponentChildren }) {
  const facts = useAskedFrameFacts();
  useScorecardHues(facts.scorecards);
  return <FrameFactsContext.Provider value={facts}>{children}</FrameFactsContext.Provider>;
}

/** The frame around the page of the current route. */
function FramedPage({ failPage, pageShown }: { failPage: StartOptions['failPage']; pageShown: boolean }) {
  const facts = useFrameFacts();
  const { route, goals } = useStoreSelect((state) => ({ route: state.route, goals: state.data.goals }));
  const title = pageTitle(route, goals, facts.scorecards);
  const scorecardIds = facts.scorecards.map((card) => card.id).join(' ');
  // The same element while the route holds, so a change of the frame's facts
  // (points after a check-in) does not draw the page again: the page follows
  // the plan by itself.
  const page = useMemo(
    () =>
      pageShown ? (
        <RoutePage route={route} title={title} scorecards={scorecardIds ? (scorecardIds.split(' ') as ScorecardId[]) : []} failPage={failPage} />
      ) : (
        <PagePending />
      ),
    [pageShown, route, title, scorecardIds, failPage],
  );
  return <Frame facts={facts} page={page} />;
}

/** The toasts, drawn again only when they change. */
function ToastHost({ store }: { store: PlanStore }) {
  const toasts = useStoreSelect((state) => state.toasts);
  return <Toasts toasts={toasts} onUndo={(toast) => undoFromToast(store, toast)} />;
}

/** "Undo" on a toast: the toast goes, and the store says what it took back (or why it could not). */
function undoFromToast(store: PlanStore, toast: Toast): void {
  store.dismissToast(toast.id);
  const done = store.undo();
  if (!done.ok) store.toast(done.error);
}

function BootScreen() {
  return (
    <div class="opening" role="status">
      <Logo size={72} title="" />
      <p class="opening__line">
        <strong>Opening your plan</strong>
      </p>
      <p class="opening__sub">Looking for the copy saved with this page.</p>
    </div>
  );
}
