// Points: the total and the latest entries, all worded by the core.
import type { SettingsPoints } from '../../core/protocol';
import { Section } from './Section';

const intro =
  'Points mark that you showed up. A check-in earns 1, a Me Do you finish earns 2, a weekly review earns 10 and starting your plan earns 20.';

export function PointsSection({ points }: { points: SettingsPoints }) {
  return (
    <Section id="points" title="Points" intro={intro}>
      <p class="points-total">
        <strong>{points.total}</strong> {points.totalWord}
      </p>
      {points.empty ? (
        <p class="quiet">{points.empty}</p>
      ) : (
        <div class="points-latest">
          <p class="scorecard-editor__label" id="settings-points-latest">
            {points.latestLabel}
          </p>
          <ul class="points-lines" aria-labelledby="settings-points-latest">
            {points.latest.map((line) => (
              <li key={line.id}>
                <span class="points-lines__reason">{line.reason}</span>
                <span class="quiet">{line.day}</span>
                <span class="points-lines__amount">{line.amount}</span>
              </li>
            ))}
          </ul>
        </div>
      )}
    </Section>
  );
}
