// The check-in calendar of the goal's do measure: eight weeks of days, each
// shaded by what was checked in, with the facts of those weeks.
import { TermLabel } from '../../controls/TermLabel';
import type { GoalCalendar } from '../../core/protocol';
import { DayCalendar } from '../../displays';

export function CheckInCalendar({ calendar }: { calendar: GoalCalendar }) {
  return (
    <section class="goal-card" aria-labelledby="goal-calendar-title">
      <header class="goal-card__head">
        <h2 id="goal-calendar-title" class="goal-card__title">
          Check-in calendar
        </h2>
        <span class="goal-small goal-quiet">{calendar.weeksText}</span>
      </header>
      <div class="goal-calendar">
        <DayCalendar
          weeks={calendar.weeks.map((week) => week.days)}
          rowLabels={calendar.weeks.map((week) => week.label)}
          description={calendar.description}
        />
        <p class="goal-calendar__ends goal-small goal-quiet" aria-hidden="true">
          <span>{calendar.from}</span>
          <span>{calendar.to}</span>
        </p>
      </div>
      <dl class="goal-facts">
        {calendar.facts.map((fact) => (
          <div key={fact.title}>
            <dt>{fact.title}</dt>
            <dd>{fact.text}</dd>
          </div>
        ))}
        <div>
          <dt>
            <TermLabel term="checkin" />
          </dt>
          <dd>{calendar.checkInFact}</dd>
        </div>
        {calendar.streak && (
          <div>
            <dt>Streak</dt>
            <dd>{calendar.streak}</dd>
          </div>
        )}
      </dl>
      <ul class="goal-key" aria-label="Key">
        {calendar.key.map((text, i) => (
          <li key={text} data-key={['filled', 'empty', 'future'][i]}>
            <span class="goal-key__swatch" aria-hidden="true" />
            {text}
          </li>
        ))}
      </ul>
    </section>
  );
}
