// The desk layout, from 900 px wide: a dark rail that stays put and the page area.
// The rail's parts draw again only when what they show changes: a check-in
// changes the person's points, not the places or the page's area.
import type { ComponentChildren } from 'preact';
import { memo } from 'preact/compat';
import { useMemo } from 'preact/hooks';
import { CalendarCheck } from 'lucide-preact';
import { useApp, useStoreSelect } from '../app/app-context';
import { Logo } from '../controls/Logo';
import { ScorecardBars } from '../controls/ScorecardBars';
import type { FrameFacts, ScorecardId } from '../core/protocol';
import type { Route } from '../routes/route';
import { NavBadge } from './NavBadge';
import { isCurrent, railMain, railSecond, type NavItem } from './nav-items';
import { PageArea } from './PageArea';
import { SkipLink } from './SkipLink';

export function DeskLayout({ facts, children }: { facts: FrameFacts; children: ComponentChildren }) {
  const route = useStoreSelect((state) => state.route);
  const scorecardIds = facts.scorecards.map((card) => card.id).join(' ');
  const area = useMemo(() => <PageArea>{children}</PageArea>, [children]);

  return (
    <div class="desk" data-layout="desk">
      <SkipLink />
      <aside class="rail" aria-label="Main">
        <RailTop scorecardIds={scorecardIds} />
        <RailPlaces route={route} waiting={facts.waiting} />
        <RailPerson person={facts.person} />
      </aside>
      {area}
    </div>
  );
}

const RailTop = memo(function RailTop({ scorecardIds }: { scorecardIds: string }) {
  const { store } = useApp();
  return (
    <>
      <button type="button" class="rail__brand" aria-label="Lumaro home" onClick={() => store.navigate('home')}>
        <Logo size={34} title="" />
        <span class="rail__word">Lumaro</span>
      </button>
      <ScorecardBars ids={scorecardIds ? (scorecardIds.split(' ') as ScorecardId[]) : []} class="rail__bars" />
      <button type="button" class="rail__checkin" onClick={() => store.openCheckIn()}>
        <CalendarCheck size={20} aria-hidden="true" />
        Check in
      </button>
    </>
  );
});

const RailPlaces = memo(function RailPlaces({ route, waiting }: { route: Route; waiting: number }) {
  const { store } = useApp();
  const item = (nav: NavItem) => {
    const current = isCurrent(nav, route);
    return (
      <li key={nav.route}>
        <button
          type="button"
          class={`rail__item${current ? ' rail__item--current' : ''}`}
          aria-current={current ? 'page' : undefined}
          onClick={() => store.navigate(nav.route)}
        >
          <nav.Icon size={20} aria-hidden="true" />
          <span class="rail__label">{nav.label}</span>
          {nav.badge && <NavBadge count={waiting} />}
        </button>
      </li>
    );
  };
  return (
    <nav class="rail__nav" aria-label="Main">
      <ul class="rail__list">{railMain.map(item)}</ul>
      <ul class="rail__list rail__list--second">{railSecond.map(item)}</ul>
    </nav>
  );
});

const RailPerson = memo(function RailPerson({ person }: { person: FrameFacts['person'] }) {
  return (
    <div class="rail__person" data-testid="person">
      <span class="avatar" aria-hidden="true">
        {person.letter}
      </span>
      <span class="rail__who">
        <span class="rail__name">{person.name}</span>
        <span class="rail__points">{person.pointsText}</span>
      </span>
    </div>
  );
});
