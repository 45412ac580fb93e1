// The title of each page, for the header, the document title and the
// announcement of a new page.
import type { Goal, ScorecardId } from '../core/protocol';
import type { Route, RouteName } from './route';

/** A scorecard as the core resolves it, with the name the user gave it. */
export type NamedScorecard = { id: ScorecardId; name: string };

const fixedTitles: Record<Exclude<RouteName, 'scorecard' | 'goal' | 'kinfold'>, string> = {
  home: 'Home',
  start: 'Getting Started',
  plans: 'Lumaro',
  newGoal: 'New goal',
  medos: 'Me Dos',
  notes: 'Me Notes',
  motivation: 'Motivation',
  review: 'Weekly review',
  approvals: 'Ovrin',
  trends: 'Reports',
  map: 'How it connects',
  community: 'Vo Vezizuvuv',
  download: 'Get Lumaro',
  settings: 'Settings',
};

export function pageTitle(
  route: Route,
  goals: readonly Pick<Goal, 'id' | 'name'>[],
  scorecards: readonly NamedScorecard[],
  groupName?: string,
): string {
  switch (route.name) {
    case 'scorecard':
      return scorecards.find((card) => card.id === route.id)?.name ?? 'Lumaro';
    case 'goal': {
      const name = route.id ? goals.find((goal) => goal.id === route.id)?.name.trim() : '';
      return name || 'Goal';
    }
    case 'kinfold':
      return groupName?.trim() || 'Kinfold';
    default:
      return fixedTitles[route.name];
  }
}

export const appName = 'Lumaro';

export function documentTitle(title: string): string {
  return `${title} · ${appName}`;
}
