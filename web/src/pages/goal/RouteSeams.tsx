// Where the proposal cards will stand on the goal page: "Time to evaluate"
// when a goal's time is up, else "Adjust the route" when it is slipping or
// behind. The core already says which one shows (`timeToEvaluate`,
// `adjustRoute`); the cards themselves, with their choices (add a Me Action,
// move the date, lower the target), come with the proposal cards and draw
// here. Until then these slots draw nothing.
import type { GoalFoundView } from '../../core/protocol';
import type { GoalActions } from './GoalPage';

type Props = { goal: GoalFoundView; actions: GoalActions };

export function RouteSeam({ goal, actions }: Props) {
  if (goal.timeToEvaluate) return <TimeToEvaluateSlot goal={goal} actions={actions} />;
  if (goal.adjustRoute) return <AdjustTheRouteSlot goal={goal} actions={actions} />;
  return null;
}

/** The "Time to evaluate" card's place; empty until the proposal cards are built. */
function TimeToEvaluateSlot(_props: Props) {
  return null;
}

/** The "Adjust the route" card's place; empty until the proposal cards are built. */
function AdjustTheRouteSlot(_props: Props) {
  return null;
}
