// The goal page on a phone: one column, with its parts (progress, ways to
// know, Me Actions, journal) behind a segmented control.
import { SegmentedControl } from '../../controls/SegmentedControl';
import type { GoalFoundView } from '../../core/protocol';
import { CheckInCalendar } from './CheckInCalendar';
import { ConnectionsSection } from './ConnectionsSection';
import { InactiveNotice, WhereItLives } from './GoalHead';
import type { GoalActions } from './GoalPage';
import { JournalSection } from './JournalSection';
import { MeActions } from './MeActions';
import { NoWayToKnow } from './NoWayToKnow';
import { GoalFacts, PaceCard, PaceDetail } from './PaceCard';
import { ProgressSection } from './ProgressSection';
import { RouteSeam } from './RouteSeams';
import { WaysToKnow } from './WaysToKnow';

export type GoalPart = 'progress' | 'ways' | 'actions' | 'journal';

const parts: { value: GoalPart; label: string }[] = [
  { value: 'progress', label: 'Progress' },
  { value: 'ways', label: 'Ways to know' },
  { value: 'actions', label: 'Actions' },
  { value: 'journal', label: 'Journal' },
];

type Props = {
  goal: GoalFoundView;
  refused: boolean;
  actions: GoalActions;
  part: GoalPart;
  onPart: (part: GoalPart) => void;
};

export function GoalPhone({ goal, refused, actions, part, onPart }: Props) {
  const checkIn = goal.checkInMeasureId;
  return (
    <div class="goal-page goal-page--phone">
      <h1 class="page__title goal-phone-title">{goal.name}</h1>
      <WhereItLives goal={goal} actions={actions} back={false} />
      <InactiveNotice goal={goal} actions={actions} refused={refused} phone />
      <PaceCard goal={goal} actions={actions} phone />
      <PaceDetail goal={goal} />
      <div class="goal-phone-buttons">
        {checkIn && (
          <button type="button" class="button button--primary goal-big-button" onClick={() => actions.checkIn(checkIn)}>
            Check in
          </button>
        )}
        <button type="button" class="button" onClick={actions.settings}>
          Goal settings
        </button>
      </div>
      <RouteSeam goal={goal} actions={actions} />
      <GoalFacts goal={goal} actions={actions} card />
      {goal.hasMeasures ? (
        <>
          <SegmentedControl<GoalPart> label="Parts of this goal" value={part} options={parts} onChange={onPart} />
          {part === 'progress' && (
            <>
              <ProgressSection goal={goal} actions={actions} />
              {goal.calendar && <CheckInCalendar calendar={goal.calendar} />}
            </>
          )}
          {part === 'ways' && <WaysToKnow goal={goal} actions={actions} />}
          {part === 'actions' && <MeActions goal={goal} actions={actions} />}
          {part === 'journal' && <JournalSection goal={goal} actions={actions} />}
        </>
      ) : (
        <NoWayToKnow actions={actions} />
      )}
      <ConnectionsSection goal={goal} actions={actions} />
    </div>
  );
}
