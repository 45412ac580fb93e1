// The check-ins due today: the first few as rows, and a way to check in on
// all of them at once.
import type { HomeView } from '../../core/protocol';

type Props = {
  due: HomeView['inAction']['due'];
  /** Rows shown: three on the desk, four on a phone. */
  limit: number;
  /** The count from which "Check in on all" shows. */
  allFrom: number;
  onCheckIn: (measureId?: string) => void;
};

export function DueCheckIns({ due, limit, allFrom, onCheckIn }: Props) {
  return (
    <>
      <ul class="home-rows">
        {due.slice(0, limit).map((row) => (
          <li key={row.measureId} class="home-due">
            <div class="home-due__text">
              <span>{row.label}</span>
              <span class="home-small">{row.goalName}</span>
            </div>
            <button
              type="button"
              class="home-button is-small"
              aria-label={`Check in: ${row.label}`}
              onClick={() => onCheckIn(row.measureId)}
            >
              Check in
            </button>
          </li>
        ))}
      </ul>
      {due.length >= allFrom && (
        <button type="button" class="home-button is-wide" onClick={() => onCheckIn()}>
          Check in on all {due.length}
        </button>
      )}
    </>
  );
}
