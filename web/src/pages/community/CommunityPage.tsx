// Ready-made goals: the goal library to browse by scorecard or find by
// words, each added to the plan with one press. Which goals show, and which
// are already in the plan, is the core's answer.
import { Search } from 'lucide-preact';
import { useId, useState } from 'preact/hooks';
import { useApp } from '../../app/app-context';
import { usePageView } from '../../app/use-page-view';
import { ViewError } from '../../app/ViewError';
import type { CommunityGoal, ScorecardId } from '../../core/protocol';
import { LibraryCard } from './LibraryCard';
import './community.css';

export function CommunityPage({ title }: { title: string }) {
  const { core, store } = useApp();
  const [filter, setFilter] = useState<ScorecardId | null>(null);
  const [query, setQuery] = useState('');
  const searchId = useId();
  const community = usePageView('community', { ...(filter ? { scorecardId: filter } : {}), query });
  if (!community.ok) return <ViewError what={title} error={community.error} />;
  const view = community.value;

  const add = (goal: CommunityGoal) => {
    const draft = core.call('libraryDraft', { id: goal.id });
    if (!draft.ok || draft.value === null) {
      store.toast(draft.ok ? 'That goal is no longer in the library.' : draft.error);
      return;
    }
    const added = store.addGoalFromDraft(draft.value);
    if (!added.ok) {
      store.toast(added.error);
      return;
    }
    store.toast(added.value.state === 'later' ? goal.toastLater : goal.toast, 'good');
  };

  return (
    <div class="page community-page">
      <header class="community-page__head">
        <h1 class="page__title">{title}</h1>
        <p class="quiet">Ready-made goals to add to your plan. Goals other people offered appear here on the Lumaro site, signed in.</p>
      </header>
      <section class="community-goals" aria-labelledby="community-goals">
        <h2 id="community-goals">Goals to add</h2>
        <div class="community-goals__tools">
          <div class="chip-row" role="group" aria-label="Scorecard">
            {view.chips.map((chip) => (
              <button
                key={chip.value}
                type="button"
                class={`chip${chip.value === 'all' ? '' : ' chip--scorecard'}`}
                data-sc={chip.value === 'all' ? undefined : chip.value}
                aria-pressed={chip.pressed ? 'true' : 'false'}
                onClick={() => setFilter(chip.value === 'all' ? null : chip.value)}
              >
                {chip.label}
              </button>
            ))}
          </div>
          <div class="community-search">
            <label for={searchId} class="visually-hidden">
              Search ready-made goals
            </label>
            <Search size={18} aria-hidden="true" />
            <input
              id={searchId}
              type="search"
              placeholder="Search ready-made goals"
              value={query}
              onInput={(event) => setQuery(event.currentTarget.value)}
            />
          </div>
        </div>
        {view.groups.length === 0 ? (
          <div class="community-empty" role="status">
            <p class="data-row__title">{view.emptyTitle}</p>
            <p class="quiet">{view.emptyText}</p>
          </div>
        ) : (
          view.groups.map((group) => (
            <div key={group.scorecardId} class="community-group" data-sc={group.scorecardId}>
              {group.heading && <h3 class="community-group__heading">{group.heading}</h3>}
              <ul class="community-cards">
                {group.goals.map((goal) => (
                  <LibraryCard key={goal.id} goal={goal} onAdd={() => add(goal)} />
                ))}
              </ul>
            </div>
          ))
        )}
      </section>
    </div>
  );
}
