// The "New goal" page: start a goal from a sentence, from the library or by
// hand, see it scored on the five SMART marks while typing, and save it.
// The card lives only while the page is shown; nothing reaches the plan
// until "Save goal". What the card says (problems, target words, the SMART
// report, ideas, the draft to save) is the core's `newGoal` view of it.
import { ArrowLeft } from 'lucide-preact';
import { useEffect, useRef, useState } from 'preact/hooks';
import { useApp } from '../../app/app-context';
import { usePageView } from '../../app/use-page-view';
import { ViewError } from '../../app/ViewError';
import { TermLabel } from '../../controls/TermLabel';
import type { GoalCard, GoalDraft, MeasureDraft, ScorecardId } from '../../core/protocol';
import { useFrameFacts } from '../../frame/use-frame-facts';
import { whenIdle } from '../../platform/when-idle';
import {
  filledState,
  freshState,
  nextMeasureKind,
  toggledAlsoIn,
  toggledOpen,
  withMeasure,
  withoutMeasure,
  withScorecard,
  type BuilderState,
  type CardSource,
} from './card-state';
import { GettingStarted, Needed, WhatItIs, When, WhereItLives } from './CardGroups';
import { LibraryDialog } from './LibraryDialog';
import { MeasureList } from './MeasureList';
import { SmartPanel } from './SmartPanel';
import { StartSection } from './StartSection';
import '../measure/measure.css';
import './new-goal.css';

type Props = {
  /** The route's scorecard, when the page was opened for one. */
  scorecardId: string | undefined;
  /** The plans page's name, where the page leads back without a scorecard. */
  plansName: string;
};

const notices: Record<Exclude<CardSource, 'none'>, string> = {
  sentence:
    'Ovrin drafted this card from your sentence. It is a proposal: change anything, and nothing is saved until you press Save goal.',
  library: 'Filled in from the library. It is a starting point: change any word or number, then save.',
};

function scrollBehavior(): ScrollBehavior {
  return typeof window.matchMedia === 'function' && window.matchMedia('(prefers-reduced-motion: reduce)').matches ? 'auto' : 'smooth';
}

export function NewGoalPage({ scorecardId, plansName }: Props) {
  const { scorecards } = useFrameFacts();
  const route = scorecards.find((s) => s.id === scorecardId)?.id;
  // The first card only: a later change of the route's scorecard moves the card there.
  const [first] = useState(() => route);
  const fresh = usePageView('freshGoalCard', first ? { scorecardId: first } : {}, { followPlan: false });
  if (!fresh.ok) return <ViewError what="a new goal" error={fresh.error} />;
  return <Builder route={route} firstCard={fresh.value} plansName={plansName} />;
}

type BuilderProps = { route: ScorecardId | undefined; firstCard: GoalCard; plansName: string };

function Builder({ route, firstCard, plansName }: BuilderProps) {
  const { core, store } = useApp();
  const { scorecards } = useFrameFacts();
  const [state, setState] = useState<BuilderState>(() => freshState(firstCard));
  const [sentence, setSentence] = useState('');
  const [sentenceError, setSentenceError] = useState(false);
  const [libraryOpen, setLibraryOpen] = useState(false);
  // Keys of measure drafts: "mf0" is the fresh card's.
  const nextKey = useRef(firstCard.measures.length);
  const makeKey = () => `mf${nextKey.current++}`;
  const pageRef = useRef<HTMLDivElement>(null);
  const cardRef = useRef<HTMLElement>(null);
  const timers = useRef<number[]>([]);
  useEffect(() => () => timers.current.forEach((t) => clearTimeout(t)), []);
  const later = (run: () => void) => timers.current.push(window.setTimeout(run, 60));

  // The reader's first sentence builds its library index and, in a browser
  // that compiles WebAssembly lazily, its code: done once the page is idle,
  // "Draft it" answers at once.
  useEffect(() => {
    const warm = () => void core.call('readGoalSentence', { sentence: 'Walk 10,000 steps a day' });
    return whenIdle(window, 500)(warm);
  }, [core]);

  const { card } = state;
  const routeSeen = useRef(route);
  useEffect(() => {
    if (route === routeSeen.current) return;
    routeSeen.current = route;
    if (route) setState((s) => ({ ...s, card: withScorecard(s.card, route, areasOf(route)) }));
  }, [route]);
  const view = usePageView('newGoal', route ? { card, scorecardId: route } : { card });

  const edit = (changes: Partial<GoalCard>) => setState((s) => ({ ...s, card: { ...s.card, ...changes } }));
  const areasOf = (id: ScorecardId) => scorecards.find((s) => s.id === id)?.areas ?? [];
  const leave = () => (route ? store.navigate('scorecard', route) : store.navigate('plans'));
  const backName = route ? (scorecards.find((s) => s.id === route)?.name ?? plansName) : plansName;

  const fill = (draft: GoalDraft, source: CardSource) => {
    const measures: MeasureDraft[] = [];
    for (const measure of draft.measures) {
      const answer = core.call('measureDraftOf', { key: makeKey(), measure });
      if (answer.ok) measures.push(answer.value);
    }
    setState((s) => filledState(s.card, draft, measures, source));
    later(() => cardRef.current?.scrollIntoView({ behavior: scrollBehavior(), block: 'start' }));
  };

  const draftIt = () => {
    const trimmed = sentence.trim();
    if (trimmed === '') {
      setSentenceError(true);
      return;
    }
    const answer = core.call('readGoalSentence', route ? { sentence: trimmed, scorecardId: route } : { sentence: trimmed });
    if (answer.ok) fill(answer.value, 'sentence');
    else store.toast(`The sentence could not be read. ${answer.error}`);
  };

  const pick = (libraryId: string) => {
    const answer = core.call('libraryDraft', { id: libraryId });
    setLibraryOpen(false);
    if (answer.ok && answer.value) fill(answer.value, 'library');
    else store.toast(answer.ok ? 'That library goal is not there any more.' : answer.error);
  };

  const addMeasure = () => {
    const { kind, role } = nextMeasureKind(card);
    const answer = core.call('newMeasureDraft', { key: makeKey(), kind, role });
    if (!answer.ok) return;
    const draft = answer.value;
    setState((s) => ({ ...s, card: { ...s.card, measures: [...s.card.measures, draft] }, open: [...s.open, draft.key] }));
  };

  const save = () => {
    if (!view.ok) return;
    const { draft, problemCount, laterToast } = view.value;
    if (problemCount > 0 || draft === null) {
      setState((s) => ({ ...s, showErrors: true }));
      later(() => {
        const first = pageRef.current?.querySelector<HTMLElement>('[aria-invalid="true"], .new-goal__list-problem');
        if (!first) return;
        first.scrollIntoView({ behavior: scrollBehavior(), block: 'center' });
        if (first.matches('input, textarea, select')) first.focus({ preventScroll: true });
      });
      return;
    }
    const saved = store.addGoalFromDraft(draft);
    if (!saved.ok) {
      store.toast(`The goal was not saved. ${saved.error}`);
      return;
    }
    if (saved.value.state === 'later') store.toast(laterToast);
    else store.toast('Goal saved', 'good');
    store.navigate('goal', saved.value.id);
  };

  const shown = view.ok ? view.value : null;
  return (
    <div class="page new-goal" ref={pageRef}>
      <button type="button" class="new-goal__back quiet-button" onClick={leave}>
        <ArrowLeft size={18} aria-hidden="true" /> {backName}
      </button>
      <h1 class="page__title">New goal</h1>
      <p class="new-goal__intro">
        Say it in a sentence, pick one from the library, or fill in the card yourself. Nothing is saved until you press Save goal.
      </p>

      <StartSection
        sentence={sentence}
        error={sentenceError}
        examples={shown?.examples ?? []}
        onSentence={(text) => {
          setSentence(text);
          if (text.trim() !== '') setSentenceError(false);
        }}
        onDraft={draftIt}
        onLibrary={() => setLibraryOpen(true)}
      />

      {!view.ok ? (
        <ViewError what="the goal card" error={view.error} />
      ) : (
        <>
          <section class="new-goal__card" ref={cardRef} aria-labelledby="goal-card-title" data-sc={card.scorecardId}>
            <header class="new-goal__card-head">
              <h2 id="goal-card-title" class="new-goal__card-title">
                The goal card
              </h2>
              <p class="new-goal__aside">Ten fields. The ones marked below are needed to save.</p>
            </header>
            {state.source !== 'none' && (
              <p class="new-goal__notice" role="status">
                {notices[state.source]}
              </p>
            )}
            <WhereItLives
              card={card}
              scorecards={scorecards}
              onScorecard={(id) => setState((s) => ({ ...s, card: withScorecard(s.card, id, areasOf(id)) }))}
              onAlsoIn={(id) => setState((s) => ({ ...s, card: toggledAlsoIn(s.card, id, scorecards.map((c) => c.id)) }))}
              edit={edit}
            />
            <WhatItIs card={card} nameProblem={state.showErrors ? view.value.nameProblem : null} edit={edit} />
            <section class="new-goal__group" aria-labelledby="goal-card-measures">
              <h3 id="goal-card-measures" class="new-goal__group-title">
                <TermLabel term="measure" /> <Needed />
              </h3>
              <p class="new-goal__hint">If it cannot be measured, it is not yet a goal. Pick a number to count and a target to aim for.</p>
              <MeasureList
                measures={card.measures}
                rows={view.value.measures}
                open={state.open}
                showErrors={state.showErrors}
                endDate={view.value.endDate || undefined}
                onChange={(draft) => setState((s) => ({ ...s, card: withMeasure(s.card, draft) }))}
                onToggle={(key) => setState((s) => ({ ...s, open: toggledOpen(s.open, key) }))}
                onRemove={(key) => setState((s) => ({ ...s, card: withoutMeasure(s.card, key), open: s.open.filter((k) => k !== key) }))}
              />
              {state.showErrors && view.value.listProblem && (
                <p class="field-problem new-goal__list-problem" role="alert" tabIndex={-1}>
                  {view.value.listProblem}
                </p>
              )}
              <div>
                <button type="button" class="button" onClick={addMeasure}>
                  Add another way to know
                </button>
              </div>
            </section>
            <GettingStarted card={card} ideas={view.value.ideas} edit={edit} />
            <When card={card} view={view.value} edit={edit} />
          </section>

          <SmartPanel report={view.value.smart} />

          <footer class="new-goal__foot">
            {state.showErrors && view.value.problemCount > 0 ? (
              <p class="new-goal__foot-line new-goal__foot-line--problems">{view.value.problemsLine}</p>
            ) : (
              view.value.laterNotice && <p class="new-goal__foot-line">{view.value.laterNotice}</p>
            )}
            <div class="new-goal__buttons">
              <button type="button" class="button" onClick={leave}>
                Cancel
              </button>
              <button type="button" class="button button--primary" onClick={save}>
                Save goal
              </button>
            </div>
          </footer>
        </>
      )}

      {libraryOpen && <LibraryDialog scorecards={scorecards} start={card.scorecardId} onPick={pick} onClose={() => setLibraryOpen(false)} />}
    </div>
  );
}
