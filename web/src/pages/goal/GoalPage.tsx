// The goal page: one goal read and worked on. Everything it says comes from
// the core's `goal` view (core/views/goal.h) for the current plan; the page
// changes the plan only through the store's operations, and keeps only its
// own state: which dialog is open, whether "Make active" was refused, and the
// phone's chosen part.
import { useEffect, useMemo, useState } from 'preact/hooks';
import { useApp } from '../../app/app-context';
import { usePageView } from '../../app/use-page-view';
import { ViewError } from '../../app/ViewError';
import type { GoalFoundView, GoalView } from '../../core/protocol';
import { markPainted } from '../../platform/paint-mark';
import type { PageProps } from '../../routes/route-table';
import type { PlanStore } from '../../store/plan-store';
import { useWidthClass } from '../home/use-width-class';
import { GoalDesk } from './GoalDesk';
import { GoalDialogs, type GoalDialog } from './GoalDialogs';
import { GoalNotFound } from './GoalNotFound';
import { GoalPhone, type GoalPart } from './GoalPhone';
import './goal.css';

export function GoalPage({ route }: PageProps) {
  const goalId = route.id ?? '';
  const view = usePageView('goal', { goalId });
  const phone = useWidthClass() === 'phone';
  // A new goal starts with no dialog, no refusal and the first part.
  return view.ok ? (
    <GoalScreen key={goalId} view={view.value} phone={phone} />
  ) : (
    <ViewError what="this goal" error={view.error} />
  );
}

function GoalScreen({ view, phone }: { view: GoalView; phone: boolean }) {
  const { store } = useApp();
  const [dialog, setDialog] = useState<GoalDialog>(null);
  const [refused, setRefused] = useState(false);
  const [part, setPart] = useState<GoalPart>('progress');

  useEffect(() => markPainted('lumaro:goal-painted'), []);
  const actions = useMemo(() => goalActions(store, setDialog, setRefused), [store]);

  if (!view.found) return <GoalNotFound phone={phone} onPlans={() => store.navigate('plans')} />;
  const page = { goal: view, refused, actions };
  return (
    <>
      {phone ? <GoalPhone {...page} part={part} onPart={setPart} /> : <GoalDesk {...page} />}
      <GoalDialogs goal={view} dialog={dialog} onClose={() => setDialog(null)} />
    </>
  );
}

export type GoalActions = ReturnType<typeof goalActions>;

function goalActions(store: PlanStore, setDialog: (dialog: GoalDialog) => void, setRefused: (refused: boolean) => void) {
  return {
    checkIn: (measureId: string) => store.openCheckIn(measureId),
    openScorecard: (goal: GoalFoundView) => store.navigate('scorecard', goal.where.scorecardId),
    openGoal: (goalId: string) => store.navigate('goal', goalId),
    openRoute: (name: 'map' | 'notes') => store.navigate(name),
    settings: () => setDialog({ kind: 'settings' }),
    moveDate: () => setDialog({ kind: 'moveDate' }),
    addMeasure: () => setDialog({ kind: 'measure' }),
    editMeasure: (measureId: string) => setDialog({ kind: 'measure', measureId }),
    // For Adjust the route: the measure dialog on the view's `lowerTargetMeasureId`.
    lowerTarget: (measureId: string) => setDialog({ kind: 'measure', measureId, title: 'Lower my target' }),
    addAction: () => setDialog({ kind: 'action' }),
    editAction: (actionId: string) => setDialog({ kind: 'action', actionId }),
    makeActive: (goal: GoalFoundView) => {
      // Six active goals are the most a scorecard holds: the page refuses the seventh.
      if (goal.activeFull) {
        setRefused(true);
        return;
      }
      const done = store.setGoalState(goal.goalId, 'active');
      if (done.ok) {
        setRefused(false);
        store.toast('This goal is active', 'good');
      }
    },
    toggleAction: (actionId: string) => void store.toggleActionDone(actionId),
    markDone: (measureId: string) => {
      if (store.checkIn(measureId, 1).ok) store.toast('Marked as done', 'good');
    },
    setHelps: (goal: GoalFoundView, goalId: string) => {
      const now = goal.connections.helps.filter((chip) => chip.pressed).map((chip) => chip.goalId);
      const next = now.includes(goalId) ? now.filter((id) => id !== goalId) : [...now, goalId];
      store.setGoalHelps(goal.goalId, next);
    },
    unlink: (goal: GoalFoundView) => void store.setGoalSupports(goal.goalId, null),
    addJournal: (goal: GoalFoundView, text: string) => {
      const added = store.addJournal({ text, goalId: goal.goalId });
      if (added.ok) store.toast('Entry saved', 'good');
      return added.ok;
    },
  };
}
