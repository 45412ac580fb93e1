// The day streak, what is due today and today's habits.
import { Flame } from 'lucide-preact';
import { memo } from 'preact/compat';
import type { HomeView } from '../../core/protocol';
import { DueCheckIns } from './DueCheckIns';
import { Habits } from './Habits';

type Props = { inAction: HomeView['inAction']; hasActiveGoal: boolean; onCheckIn: (measureId?: string) => void; onToggleHabit: (actionId: string) => void };

/** Drawn again only when its section of Home's answer changes. */
export const MeInAction = memo(function MeInAction({ inAction, hasActiveGoal, onCheckIn, onToggleHabit }: Props) {
  return (
    <section class="home-card home-action" aria-labelledby="home-action-title">
      <header class="home-card__head">
        <h2 id="home-action-title">Me in Action</h2>
      </header>
      {!hasActiveGoal ? (
        <p class="home-quiet">{inAction.empty}</p>
      ) : (
        <>
          <StreakLine inAction={inAction} withGoal />
          <h3 class="home-sub">
            {inAction.due.length > 0 ? (
              <>
                Check-ins due today <span class="home-count">{inAction.due.length}</span>
              </>
            ) : (
              'Check-ins due today'
            )}
          </h3>
          {inAction.due.length === 0 ? (
            <p class="home-quiet">You are all checked in for today.</p>
          ) : (
            <DueCheckIns due={inAction.due} limit={3} allFrom={4} onCheckIn={onCheckIn} />
          )}
          <Habits habits={inAction.habits} onToggle={onToggleHabit} />
        </>
      )}
    </section>
  );
});

export function StreakLine({ inAction, withGoal }: { inAction: HomeView['inAction']; withGoal: boolean }) {
  const { streak, goalStreak } = inAction;
  return (
    <p class="home-streak" data-testid="streak">
      <Flame size={18} aria-hidden="true" />
      <span>
        {streak}
        {withGoal && goalStreak && (
          <>
            {' '}
            <strong>{goalStreak.name}</strong>
            {goalStreak.text}
          </>
        )}
      </span>
    </p>
  );
}
