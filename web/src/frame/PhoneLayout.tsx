// The phone layout, below 900 px: a top bar, the page area and a tab bar
// whose "More" opens a sheet with the rest of the places.
import type { ComponentChildren } from 'preact';
import { ArrowLeft, CalendarCheck, Ellipsis, Sparkles } from 'lucide-preact';
import { useMemo, useState } from 'preact/hooks';
import { useApp, useStoreSelect } from '../app/app-context';
import { Logo } from '../controls/Logo';
import type { FrameFacts } from '../core/protocol';
import { backTarget, pageTitle } from '../routes/route-table';
import { Dialog } from './Dialog';
import { NavBadge } from './NavBadge';
import { homeItem, isCurrent, meDosItem, moreItems, plansItem, type NavItem } from './nav-items';
import { PageArea } from './PageArea';
import { SkipLink } from './SkipLink';

type Props = { facts: FrameFacts; title: string; children: ComponentChildren };

export function PhoneLayout({ facts, title, children }: Props) {
  const { store } = useApp();
  const { route, goals } = useStoreSelect((state) => ({ route: state.route, goals: state.data.goals }));
  const [moreOpen, setMoreOpen] = useState(false);
  const back = backTarget(route, goals);
  const moreCurrent = moreOpen || moreItems.some((item) => isCurrent(item, route));

  const tab = (nav: NavItem) => {
    const current = !moreOpen && isCurrent(nav, route);
    return (
      <li key={nav.route}>
        <button type="button" class="tab" aria-current={current ? 'page' : undefined} onClick={() => store.navigate(nav.route)}>
          <nav.Icon size={22} aria-hidden="true" />
          <span class="tab__label">{nav.label}</span>
        </button>
      </li>
    );
  };

  // The same elements while what they show holds: a check-in changes the
  // frame's facts (the person's points), not the tabs or the page's area.
  const area = useMemo(() => <PageArea>{children}</PageArea>, [children]);
  const tabBar = useMemo(
    () => (
      <nav class="tabbar" aria-label="Main">
        <ul class="tabbar__list">
          {tab(homeItem)}
          {tab(plansItem)}
          <li>
            <button type="button" class="tab tab--checkin" onClick={() => store.openCheckIn()}>
              <span class="tab__raised" aria-hidden="true">
                <CalendarCheck size={24} />
              </span>
              <span class="tab__label">Check in</span>
            </button>
          </li>
          {tab(meDosItem)}
          <li>
            <button
              type="button"
              class="tab"
              aria-current={moreCurrent ? 'page' : undefined}
              aria-haspopup="dialog"
              aria-expanded={moreOpen ? 'true' : 'false'}
              onClick={() => setMoreOpen(true)}
            >
              <Ellipsis size={22} aria-hidden="true" />
              <span class="tab__label">More</span>
            </button>
          </li>
        </ul>
      </nav>
    ),
    // The tabs read only the route and whether More is open (the store and
    // the setter stay the same).
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [route, moreOpen],
  );

  return (
    <div class="phone" data-layout="phone">
      <SkipLink />
      <header class="topbar">
        {back ? (
          <button
            type="button"
            class="icon-button topbar__back"
            aria-label={`Back to ${pageTitle(back, [], [])}`}
            onClick={() => store.navigate(back)}
          >
            <ArrowLeft size={22} aria-hidden="true" />
          </button>
        ) : (
          <button type="button" class="icon-button topbar__brand" aria-label="Lumaro home" onClick={() => store.navigate('home')}>
            <Logo size={28} title="" />
          </button>
        )}
        <p class="topbar__title" data-testid="phone-title">
          {title}
        </p>
        <button
          type="button"
          class="icon-button topbar__ovrin"
          aria-label={`Ovrin, ${facts.waiting} waiting`}
          onClick={() => store.navigate('approvals')}
        >
          <Sparkles size={22} aria-hidden="true" />
          {facts.waiting > 0 && <span class="topbar__dot" aria-hidden="true" />}
        </button>
      </header>
      {area}
      {tabBar}
      {moreOpen && (
        <Dialog title="More" onClose={() => setMoreOpen(false)} class="more-sheet">
          <ul class="more-list">
            {moreItems.map((nav) => {
              const current = isCurrent(nav, route);
              return (
                <li key={nav.route}>
                  <button
                    type="button"
                    class="more-list__item"
                    aria-current={current ? 'page' : undefined}
                    onClick={() => {
                      setMoreOpen(false);
                      store.navigate(nav.route);
                    }}
                  >
                    <nav.Icon size={22} aria-hidden="true" />
                    <span class="more-list__label">{nav.label}</span>
                    {nav.badge && <NavBadge count={facts.waiting} />}
                  </button>
                </li>
              );
            })}
          </ul>
        </Dialog>
      )}
    </div>
  );
}
