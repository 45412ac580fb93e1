// How it connects: the plan as a strategy map. The board draws the core's
// layers and arrows; the only change made here is which goals a goal helps
// (the store's setGoalHelps). A text alternative says the map in words.
import { useApp } from '../../app/app-context';
import { usePageView } from '../../app/use-page-view';
import { ViewError } from '../../app/ViewError';
import { TermLabel } from '../../controls/TermLabel';
import { useTerm } from '../../controls/use-vocabulary';
import type { ConnectionsView, MapPill } from '../../core/protocol';
import { StrategyBoard } from './StrategyBoard';
import './map.css';

export function MapPage({ title }: { title: string }) {
  const { store } = useApp();
  const missionTerm = useTerm('mission');
  const answer = usePageView('connections', {});
  if (!answer.ok) return <ViewError what="the map" error={answer.error} />;
  const view = answer.value;

  // The goal's whole list as the plan holds it (links to Later goals too),
  // with the other goal added at the end or taken out.
  const toggle = (goal: MapPill, other: MapPill) => {
    const helps = store.getState().data.goals.find((g) => g.id === goal.goalId)?.helps ?? [];
    const ids = helps.includes(other.goalId) ? helps.filter((id) => id !== other.goalId) : [...helps, other.goalId];
    store.setGoalHelps(goal.goalId, ids);
  };

  return (
    <div class="map">
      <header class="map-head">
        <h1>{title}</h1>
        <p class="map-muted">
          <TermLabel term="map" explain />
          {' of your plan: the foundation at the bottom, the result on top, and arrows for the goals that help each other. Pick a goal to draw them.'}
        </p>
      </header>
      {view.hasActiveGoal ? (
        <>
          <StrategyBoard
            layers={view.layers}
            arrows={view.arrows}
            mission={view.mission}
            missionWord={missionTerm?.everyday ?? 'My Mission'}
            onToggle={toggle}
            onAdd={(scorecard) => store.navigate('newGoal', scorecard)}
            onOpen={(goalId) => store.navigate('goal', goalId)}
          />
          <MapInWords view={view} />
        </>
      ) : (
        <section class="map-card" aria-labelledby="map-empty-title">
          <h2 id="map-empty-title">Nothing to connect yet</h2>
          <p class="map-muted">Add a goal or two and come back: the map shows how they support each other.</p>
          <button type="button" class="map-button" onClick={() => store.navigate('plans')}>
            Open Lumaro
          </button>
        </section>
      )}
      <section class="map-card map-soft" aria-labelledby="map-why-title">
        <h2 id="map-why-title">Why four layers</h2>
        <p>
          The balanced scorecard (Robert Kaplan and David Norton, 1992) keeps four perspectives in view so one does not
          quietly pay for another, and its strategy map reads upward: what you learn changes how you work, which
          changes what others get from you, which changes the result. Lumaro keeps the shape and writes it for a
          person. Your names for the four are yours to set in Settings.
        </p>
      </section>
    </div>
  );
}

/** The map for screen readers: each layer's goals, then which goal helps which. */
function MapInWords({ view }: { view: ConnectionsView }) {
  return (
    <section class="visually-hidden" aria-labelledby="map-words-title">
      <h2 id="map-words-title">The map in words</h2>
      <ul>
        {view.layers.map((layer) => (
          <li key={layer.id}>
            {layer.name}, {layer.word}:{' '}
            {layer.pills.length === 0 ? layer.emptyText : layer.pills.map((pill) => `${pill.name} (${pill.scoreText})`).join(', ')}
          </li>
        ))}
      </ul>
      {view.summary.length === 0 ? <p>No goal helps another yet.</p> : (
        <ul>
          {view.summary.map((line) => (
            <li key={line}>{line}</li>
          ))}
        </ul>
      )}
    </section>
  );
}
