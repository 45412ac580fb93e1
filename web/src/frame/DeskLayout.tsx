// The desk layout, from 900 px wide: a dark rail that stays put and the page area.
import type { ComponentChildren } from 'preact';
import { CalendarCheck } from 'lucide-preact';
import { useApp, useStoreSelect } from '../app/app-context';
import { Logo } from '../controls/Logo';
import { ScorecardBars } from '../controls/ScorecardBars';
import type { FrameFacts } from '../core/protocol';
import { NavBadge } from './NavBadge';
import { isCurrent, railMain, railSecond, type NavItem } from './nav-items';
import { PageArea } from './PageArea';
import { SkipLink } from './SkipLink';

export function DeskLayout({ facts, children }: { facts: FrameFacts; children: ComponentChildren }) {
  const { store } = useApp();
  const route = useStoreSelect((state) => state.route);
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
          {nav.badge && <NavBadge count={facts.waiting} />}
        </button>
      </li>
    );
  };

  return (
    <div class="desk" data-layout="desk">
      <SkipLink />
      <aside class="rail" aria-label="Main">
        <button type="button" class="rail__brand" aria-label="Lumaro home" onClick={() => store.navigate('home')}>
          <Logo size={34} title="" />
          <span class="rail__word">Lumaro</span>
        </button>
        <ScorecardBars ids={facts.scorecards.map((card) => card.id)} class="rail__bars" />
        <button type="button" class="rail__checkin" onClick={() => store.openCheckIn()}>
          <CalendarCheck size={20} aria-hidden="true" />
          Check in
        </button>
        <nav class="rail__nav" aria-label="Main">
          <ul class="rail__list">{railMain.map(item)}</ul>
          <ul class="rail__list rail__list--second">{railSecond.map(item)}</ul>
        </nav>
        <div class="rail__person" data-testid="person">
          <span class="avatar" aria-hidden="true">
            {facts.person.letter}
          </span>
          <span class="rail__who">
            <span class="rail__name">{facts.person.name}</span>
            <span class="rail__points">{facts.person.pointsText}</span>
          </span>
        </div>
      </aside>
      <PageArea>{children}</PageArea>
    </div>
  );
}
