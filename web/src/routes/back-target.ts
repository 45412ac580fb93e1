// Where the phone header's back arrow leads from each page; null for none.
import type { Goal } from '../core/protocol';
import type { Route } from './route';

export function backTarget(route: Route, goals: readonly Pick<Goal, 'id' | 'scorecardId'>[]): Route | null {
  switch (route.name) {
    case 'goal': {
      const goal = route.id ? goals.find((g) => g.id === route.id) : undefined;
      return goal ? { name: 'scorecard', id: goal.scorecardId } : { name: 'plans' };
    }
    case 'scorecard':
      return { name: 'plans' };
    case 'newGoal':
      return route.id ? { name: 'scorecard', id: route.id } : { name: 'plans' };
    case 'review':
      return { name: 'trends' };
    case 'download':
      return { name: 'settings' };
    case 'kinfold':
      return route.id ? { name: 'kinfold' } : null;
    case 'map':
      return { name: 'home' };
    default:
      return null;
  }
}

