// Home: how the plan is doing, at a glance. Everything on it comes from the
// core's `home` view (core/views/home.h) for the current plan, asked through
// usePageView; the page changes the plan only through the store (ticks, and
// the dialogs it opens).
import { useCallback, useEffect, useMemo, useState } from 'preact/hooks';
import { useApp } from '../../app/app-context';
import { usePageView } from '../../app/use-page-view';
import { ViewError } from '../../app/ViewError';
import type { HomeScorecard, HomeView } from '../../core/protocol';
import { markPainted } from '../../platform/paint-mark';
import type { PlanStore } from '../../store/plan-store';
import { FocusOnMe } from './FocusOnMe';
import { HowAmIDoing } from './HowAmIDoing';
import { MeInAction } from './MeInAction';
import { CheckInNow, SmallScorecards, StandingTile } from './PhoneSections';
import { ProfileCard } from './ProfileCard';
import { ScorecardTiles } from './ScorecardTiles';
import { ServiceTiles } from './ServiceTiles';
import { ToDoForMe } from './ToDoForMe';
import { useWidthClass, type WidthClass } from './use-width-class';
import { WelcomeTile } from './WelcomeTile';
import './home.css';

// The start-up benchmarks read the first paint of Home once per page load;
// later visits to Home are not start-ups.
let painted = false;

export function HomePage() {
  const { store } = useApp();
  // Me Dos ticked on this visit: they keep their place until Home is left.
  const [ticked, setTicked] = useState<readonly string[]>([]);
  const widthClass = useWidthClass();
  const home = usePageView('home', { ticked: [...ticked] });

  useEffect(() => {
    if (painted) return;
    painted = true;
    markPainted('lumaro:home-painted');
  }, []);

  const toggleMeDo = useCallback(
    (meDoId: string) => {
      setTicked((list) => (list.includes(meDoId) ? list : [...list, meDoId]));
      store.toggleMeDo(meDoId);
    },
    [store],
  );

  // Stable, so the memoised sections do not redraw for new callbacks.
  const actions = useMemo(() => homeActions(store, toggleMeDo), [store, toggleMeDo]);

  if (!home.ok) return <ViewError what="Home" error={home.error} />;
  return (
    <div class={`home home--${widthClass}`}>
      <header class="home-head">
        <h1>{home.value.greeting}</h1>
        <p class="home-quiet" data-testid="home-date">
          {home.value.date}
        </p>
      </header>
      {widthClass === 'phone' ? (
        <PhoneHome home={home.value} actions={actions} />
      ) : (
        <DeskHome home={home.value} widthClass={widthClass} actions={actions} />
      )}
    </div>
  );
}

type Actions = ReturnType<typeof homeActions>;

function homeActions(store: PlanStore, toggleMeDo: (id: string) => void) {
  // One function per place, so the memoised sections keep seeing the same one.
  const ways = new Map<string, () => void>();
  const go = (route: Parameters<PlanStore['navigate']>[0], id?: string) => {
    const key = JSON.stringify([route, id ?? null]);
    let way = ways.get(key);
    if (!way) {
      way = () => store.navigate(route, id);
      ways.set(key, way);
    }
    return way;
  };
  return {
    openScorecard: (card: HomeScorecard) => (card.empty ? store.navigate('start', card.id) : store.navigate('scorecard', card.id)),
    checkIn: (measureId?: string) => store.openCheckIn(measureId),
    toggleMeDo,
    editMeDo: (id: string) => store.openMeDoForm({ id }),
    addMeDo: () => store.openMeDoForm(),
    toggleHabit: (id: string) => void store.toggleActionDone(id),
    go,
    openGoal: (goalId: string) => store.navigate('goal', goalId),
    proposals: () => store.navigate('approvals'),
  };
}

function DeskHome({ home, widthClass, actions }: { home: HomeView; widthClass: WidthClass; actions: Actions }) {
  const doing = home.hasActiveGoal ? (
    <HowAmIDoing plan={home.plan} balance={home.balance} onProposals={actions.proposals} />
  ) : (
    <WelcomeTile onStart={actions.go('start')} />
  );
  const tiles = <ScorecardTiles scorecards={home.scorecards} floor={home.sparkFloor} onOpen={actions.openScorecard} />;
  const toDo = (
    <ToDoForMe
      toDo={home.toDo}
      limit={5}
      onToggle={actions.toggleMeDo}
      onEdit={actions.editMeDo}
      onAdd={actions.addMeDo}
      onSeeAll={actions.go('medos')}
    />
  );
  const inAction = <MeInAction inAction={home.inAction} hasActiveGoal={home.hasActiveGoal} onCheckIn={actions.checkIn} onToggleHabit={actions.toggleHabit} />;
  const focus = <FocusOnMe focus={home.focus} onGoal={actions.openGoal} onProposals={actions.proposals} />;
  const profile = <ProfileCard profile={home.profile} onAddMission={actions.go('start')} />;
  const services = <ServiceTiles withCommunity onKinfold={actions.go('kinfold')} onCommunity={actions.go('community')} />;

  if (widthClass === 'mid') {
    return (
      <div class="home-grid home-grid--mid">
        <div class="is-full">{doing}</div>
        <div class="is-full">{tiles}</div>
        {toDo}
        {inAction}
        {focus}
        {profile}
        <div class="is-full home-services">{services}</div>
      </div>
    );
  }
  return (
    <div class="home-grid home-grid--wide">
      <div class="home-side">
        {profile}
        {inAction}
        {focus}
      </div>
      <div class="home-main">
        {home.hasActiveGoal ? (
          <>
            {toDo}
            {doing}
            <div class="is-full">{tiles}</div>
          </>
        ) : (
          <>
            <div class="is-full">{doing}</div>
            <div class="is-full">{tiles}</div>
            <div class="is-full">{toDo}</div>
          </>
        )}
        <div class="is-full home-services">{services}</div>
      </div>
    </div>
  );
}

function PhoneHome({ home, actions }: { home: HomeView; actions: Actions }) {
  return (
    <div class="home-column">
      {home.hasActiveGoal ? (
        <>
          <StandingTile home={home} onOpen={actions.go('trends')} />
          <CheckInNow home={home} onCheckIn={actions.checkIn} />
        </>
      ) : (
        <WelcomeTile small onStart={actions.go('start')} />
      )}
      <ToDoForMe
        toDo={home.toDo}
        limit={3}
        compact
        onToggle={actions.toggleMeDo}
        onEdit={actions.editMeDo}
        onAdd={actions.addMeDo}
        onSeeAll={actions.go('medos')}
      />
      <SmallScorecards home={home} onOpen={actions.openScorecard} onPlans={actions.go('plans')} onProposals={actions.go('approvals')} />
      <ServiceTiles compact withCommunity={false} onKinfold={actions.go('kinfold')} onCommunity={actions.go('community')} />
    </div>
  );
}
