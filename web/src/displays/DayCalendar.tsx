// A Monday-first grid of days, each shaded by a value from 0 to 1.
import { dayShade } from './geometry';
import { useDisplayWords } from './use-display-words';

export type CalendarDay = {
  date: string;
  /** 0 to 1, or null for a day without a value. */
  value: number | null;
  /** Shown when the day is pointed at, e.g. "Dec 14: 2 check-ins". */
  title: string;
  future?: boolean;
};

export type DayCalendarProps = {
  /** Weeks, Monday first, seven days each. */
  weeks: CalendarDay[][];
  description: string;
  /** A label for each week's row: "Week of Dec 7". */
  rowLabels?: string[];
};

const cell = 14;
const gap = 3;
const pitch = cell + gap;

export function DayCalendar({ weeks, description, rowLabels }: DayCalendarProps) {
  const words = useDisplayWords('calendarWords', {});
  const weekdays = words?.weekdays ?? [];
  const width = 7 * pitch - gap;
  const height = (weeks.length + 1) * pitch - gap;
  return (
    <svg
      class="day-calendar"
      width={width}
      height={height}
      viewBox={`0 0 ${width} ${height}`}
      role="img"
      aria-label={description}
      focusable="false"
    >
      {weekdays.map((day, i) => (
        <text key={i} class="day-calendar__weekday" x={i * pitch + cell / 2} y={cell - 3} text-anchor="middle">
          <title>{day.name}</title>
          {day.letter}
        </text>
      ))}
      {weeks.map((week, row) => (
        <g key={week[0]?.date ?? row} class="day-calendar__week">
          {rowLabels?.[row] !== undefined && <title>{rowLabels[row]}</title>}
          {week.map((day, column) => (
            <Day key={day.date} day={day} x={column * pitch} y={(row + 1) * pitch} />
          ))}
        </g>
      ))}
    </svg>
  );
}

function Day({ day, x, y }: { day: CalendarDay; x: number; y: number }) {
  const state = day.future ? 'future' : day.value === null ? 'empty' : 'filled';
  return (
    <g class="day-calendar__day" data-state={state}>
      <title>{day.title}</title>
      <rect
        x={x + 0.5}
        y={y + 0.5}
        width={cell - 1}
        height={cell - 1}
        rx={3}
        fill={state === 'filled' ? 'var(--brand)' : 'none'}
        fill-opacity={state === 'filled' ? dayShade(day.value ?? 0) : undefined}
        stroke={state === 'filled' ? 'none' : 'var(--line)'}
        stroke-dasharray={state === 'future' ? '2 2' : undefined}
      />
    </g>
  );
}
