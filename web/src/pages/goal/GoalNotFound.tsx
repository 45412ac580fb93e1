// A goal that is not in the plan: removed, or an old link.
type Props = { phone: boolean; onPlans: () => void };

export function GoalNotFound({ phone, onPlans }: Props) {
  return (
    <div class="goal-page goal-missing">
      {phone ? (
        <h1 class="visually-hidden">Goal not found</h1>
      ) : (
        <h1 class="page__title">Goal not found</h1>
      )}
      <section class="goal-card goal-empty" aria-labelledby="goal-missing-title">
        <h2 id="goal-missing-title">This goal is not in your plan</h2>
        <p>It may have been removed, or the link is an old one. Your scorecards and goals are all in Lumaro.</p>
        <button type="button" class="button button--primary" onClick={onPlans}>
          Go to Lumaro
        </button>
      </section>
    </div>
  );
}
