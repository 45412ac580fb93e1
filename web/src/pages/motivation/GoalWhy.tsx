// A goal's why, edited in place and saved with updateGoal.
import { useApp } from '../../app/app-context';
import { RouteLink } from '../../controls/RouteLink';
import type { MotivationGoal } from '../../core/protocol';
import { EditableText } from './EditableText';

export function GoalWhy({ goal, big = false }: { goal: MotivationGoal; big?: boolean }) {
  const { store } = useApp();
  return (
    <EditableText
      value={goal.why}
      label={goal.whyLabel}
      placeholder="Why do you want this?"
      addLabel="Add your why"
      saveLabel="Save my why"
      big={big}
      onSave={(why) => {
        if (store.updateGoal(goal.goalId, { why }).ok) store.toast('My why saved', 'good');
      }}
    />
  );
}

/** The goal's name as a link to its page. */
export function GoalLink({ goal }: { goal: MotivationGoal }) {
  return (
    <RouteLink route={{ name: 'goal', id: goal.goalId }} class="mo-goal-link">
      {goal.name}
    </RouteLink>
  );
}
