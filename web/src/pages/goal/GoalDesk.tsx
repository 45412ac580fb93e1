// The goal page on a desk: where it lives, its name and buttons, the pace
// card, then two columns: progress, ways to know and connections on the
// left; the check-in calendar, Me Actions and journal on the right.
import type { GoalFoundView } from '../../core/protocol';
import { CheckInCalendar } from './CheckInCalendar';
import { ConnectionsSection } from './ConnectionsSection';
import { InactiveNotice, WhereItLives } from './GoalHead';
import type { GoalActions } from './GoalPage';
import { JournalSection } from './JournalSection';
import { MeActions } from './MeActions';
import { NoWayToKnow } from './NoWayToKnow';
import { PaceCard } from './PaceCard';
import { ProgressSection } from './ProgressSection';
import { RouteSeam } from './RouteSeams';
import { WaysToKnow } from './WaysToKnow';

type Props = { goal: GoalFoundView; refused: boolean; actions: GoalActions };

export function GoalDesk({ goal, refused, actions }: Props) {
  const checkIn = goal.checkInMeasureId;
  return (
    <div class="goal-page goal-page--desk">
      <WhereItLives goal={goal} actions={actions} back />
      <header class="goal-head">
        <h1 class="page__title">{goal.name}</h1>
        <div class="goal-head__buttons">
          <button type="button" class="button" onClick={actions.settings}>
            Goal settings
          </button>
          {checkIn && (
            <button type="button" class="button button--primary" onClick={() => actions.checkIn(checkIn)}>
              Check in
            </button>
          )}
        </div>
      </header>
      <InactiveNotice goal={goal} actions={actions} refused={refused} phone={false} />
      <PaceCard goal={goal} actions={actions} phone={false} />
      <RouteSeam goal={goal} actions={actions} />
      {goal.hasMeasures ? (
        <div class="goal-columns">
          <div class="goal-column">
            <ProgressSection goal={goal} actions={actions} />
            <WaysToKnow goal={goal} actions={actions} />
            <ConnectionsSection goal={goal} actions={actions} />
          </div>
          <div class="goal-column">
            {goal.calendar && <CheckInCalendar calendar={goal.calendar} />}
            <MeActions goal={goal} actions={actions} />
            <JournalSection goal={goal} actions={actions} />
          </div>
        </div>
      ) : (
        <>
          <NoWayToKnow actions={actions} />
          <ConnectionsSection goal={goal} actions={actions} />
        </>
      )}
    </div>
  );
}
