// The classic scorecard grid: every ranked goal's measures for the last full
// week, one row group per scorecard. A real table, so a screen reader can
// move by row and column and hear each cell with its heads.
import { memo } from 'preact/compat';
import { Face } from '../../app/Face';
import { RouteLink } from '../../controls/RouteLink';
import { TermLabel } from '../../controls/TermLabel';
import type { ReportsGridGroup, ReportsGridRow } from '../../core/protocol';
import { PointsChip, TrendArrow } from '../../displays';

export const ClassicGrid = memo(function ClassicGrid({ grid }: { grid: ReportsGridGroup[] }) {
  return (
    <section class="rp-card" aria-labelledby="rp-grid-title">
      <div class="rp-card__head">
        <h2 id="rp-grid-title">My scorecard</h2>
        <span class="rp-small">The classic grid, last full week</span>
      </div>
      {/* Wide on a phone: the table scrolls sideways, and takes the focus so a keyboard can scroll it. */}
      <div class="rp-grid-scroll" tabIndex={0} role="region" aria-labelledby="rp-grid-title">
        <table class="rp-grid">
          <thead>
            <tr>
              <th scope="col">Scorecard</th>
              <th scope="col">
                <TermLabel term="goal" />
              </th>
              <th scope="col">
                <TermLabel term="measure" />
              </th>
              <th scope="col">
                <TermLabel term="target" />
              </th>
              <th scope="col">Last week</th>
              <th scope="col">
                <TermLabel term="status" />
              </th>
              <th scope="col">Change</th>
            </tr>
          </thead>
          {grid.map((group) => (
            <tbody key={group.id} data-scorecard={group.id}>
              {group.rows.map((row, i) => (
                <GridRow key={row.measureId} row={row} group={i === 0 ? group : null} />
              ))}
            </tbody>
          ))}
        </table>
      </div>
    </section>
  );
});

function GridRow({ row, group }: { row: ReportsGridRow; group: ReportsGridGroup | null }) {
  return (
    <tr class={row.goalName !== null ? 'is-goal-start' : undefined}>
      {group && (
        <th scope="rowgroup" rowSpan={group.rows.length} class="rp-grid__card">
          <span class="rp-chip" style={{ '--chip-hue': `var(--hue-${group.hue}, var(--brand))` }}>
            {group.name}
          </span>
        </th>
      )}
      <td>
        {row.goalName !== null && (
          <RouteLink route={{ name: 'goal', id: row.goalId }} class="rp-link">
            {row.goalName}
          </RouteLink>
        )}
      </td>
      <td>
        <span class="rp-grid__measure">{row.measure}</span>
        <span class="rp-small">{row.role}</span>
      </td>
      <td>{row.target}</td>
      <td>{row.lastWeek}</td>
      <td>
        <span class="rp-status" data-face={row.face}>
          <Face face={row.face} size={20} title="" />
          {row.status}
          <span class="visually-hidden">, {row.scoreText}</span>
        </span>
      </td>
      <td>
        {row.change === null ? (
          <span class="rp-small">New</span>
        ) : (
          <span class="rp-change">
            <TrendArrow
              direction={row.change.direction}
              good={row.change.direction === 'up' ? true : row.change.direction === 'down' ? false : null}
              size={16}
            />
            <PointsChip delta={row.change.points} />
          </span>
        )}
      </td>
    </tr>
  );
}
