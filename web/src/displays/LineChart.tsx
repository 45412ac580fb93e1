// A full chart of weekly values: grid, week labels, target line, a tip for
// the week under the pointer, and reading week by week with the keyboard.
import { useId, useState } from 'preact/hooks';
import type { LineChartWords, ValueFormat } from '../core/protocol';
import {
  areaPath,
  axisLabels,
  chartFrame,
  chartMargin,
  chartWidth,
  keyStep,
  linePath,
  nearestIndex,
  pointsOnEveryValue,
  runsOf,
  targetLabelBelow,
  tipSide,
  type ChartFrame,
} from './geometry';
import { useDisplayWords } from './use-display-words';
import { useMeasuredWidth } from './use-measured-width';

export type ChartTone = 'brand' | 'ink' | 'muted';

export type ChartSeries = {
  id: string;
  name: string;
  values: (number | null)[];
  tone?: ChartTone;
  dashed?: boolean;
  fill?: boolean;
};

export type LineChartProps = {
  labels: string[];
  series: ChartSeries[];
  height?: number;
  min?: number;
  max?: number;
  target?: number | null;
  targetLabel?: string;
  format?: ValueFormat;
  /** Written right after each value: "%", " kg". */
  unit?: string;
  description: string;
};

export const toneColour: Record<ChartTone, string> = {
  brand: 'var(--brand)',
  ink: 'var(--ink)',
  muted: 'var(--ink-3)',
};

export function LineChart({
  labels,
  series,
  height = 220,
  min = 0,
  max = 100,
  target = null,
  targetLabel = 'Target',
  format = 'whole',
  unit = '',
  description,
}: LineChartProps) {
  const words = useDisplayWords('lineChartWords', {
    description,
    labels,
    series: series.map((s) => ({ name: s.name, values: s.values })),
    min,
    max,
    target,
    targetLabel,
    format,
    unit,
  });
  const { ref, width: measured } = useMeasuredWidth<HTMLDivElement>();
  const [selected, setSelected] = useState<number | null>(null);
  const hintId = useId();
  const frame = chartFrame(chartWidth(measured), height, labels.length, min, max);
  const count = labels.length;
  const week = selected === null ? null : (words?.weeks[selected] ?? null);

  const onKeyDown = (event: KeyboardEvent) => {
    const next = keyStep(event.key, selected, count);
    if (next === undefined) return;
    event.preventDefault();
    setSelected(next);
  };
  const onPointer = (event: PointerEvent) => {
    const box = (event.currentTarget as HTMLElement).getBoundingClientRect();
    const scale = box.width > 0 ? frame.width / box.width : 1;
    setSelected(count ? nearestIndex((event.clientX - box.left) * scale, frame.plotWidth, count) : null);
  };

  return (
    <div class="line-chart">
      <div
        ref={ref}
        class="line-chart__plot"
        role="img"
        tabIndex={0}
        aria-label={words?.spoken ?? description}
        aria-describedby={hintId}
        onKeyDown={onKeyDown}
        onFocus={() => setSelected((now) => now ?? (count ? count - 1 : null))}
        onBlur={() => setSelected(null)}
        onPointerMove={onPointer}
        onPointerDown={onPointer}
        onPointerLeave={() => setSelected(null)}
      >
        <svg width={frame.width} height={height} viewBox={`0 0 ${frame.width} ${height}`} aria-hidden="true" focusable="false">
          {words && <Grid words={words} frame={frame} />}
          <WeekLabels labels={labels} frame={frame} />
          {words?.target && <TargetLine target={words.target} frame={frame} />}
          {series.map((s) => (
            <Line key={s.id} series={s} frame={frame} count={count} />
          ))}
          {selected !== null && (
            <line
              class="line-chart__guide"
              x1={frame.x(selected)}
              x2={frame.x(selected)}
              y1={chartMargin.top}
              y2={chartMargin.top + frame.plotHeight}
              stroke="var(--ink-3)"
              stroke-dasharray="1 3"
            />
          )}
        </svg>
        {week && selected !== null && <Tip week={week} series={series} frame={frame} index={selected} />}
      </div>
      <p id={hintId} class="displays-hidden">
        {words?.hint}
      </p>
      <p class="displays-hidden" role="status">
        {week?.status ?? ''}
      </p>
      {series.length > 1 && <Legend series={series} />}
    </div>
  );
}

function Grid({ words, frame }: { words: LineChartWords; frame: ChartFrame }) {
  return (
    <g class="line-chart__grid">
      {words.grid.map((line) => {
        const y = frame.y(line.value);
        return (
          <g key={line.value}>
            <line x1={chartMargin.left} x2={frame.width - chartMargin.right} y1={y} y2={y} stroke="var(--line)" />
            <text x={chartMargin.left - 8} y={y} text-anchor="end" dominant-baseline="middle">
              {line.text}
            </text>
          </g>
        );
      })}
    </g>
  );
}

function WeekLabels({ labels, frame }: { labels: string[]; frame: ChartFrame }) {
  return (
    <g class="line-chart__weeks">
      {axisLabels(labels, frame.plotWidth).map(({ index, anchor }) => (
        <text key={index} x={frame.x(index)} y={frame.height - 8} text-anchor={anchor}>
          {labels[index]}
        </text>
      ))}
    </g>
  );
}

function TargetLine({ target, frame }: { target: { value: number; label: string }; frame: ChartFrame }) {
  const y = frame.y(target.value);
  const below = targetLabelBelow(y);
  return (
    <g class="line-chart__target">
      <line
        x1={chartMargin.left}
        x2={frame.width - chartMargin.right}
        y1={y}
        y2={y}
        stroke="var(--ink-2)"
        stroke-dasharray="5 4"
      />
      {target.label && (
        <text x={chartMargin.left + 4} y={below ? y + 13 : y - 5} class="line-chart__target-label">
          {target.label}
        </text>
      )}
    </g>
  );
}

function Line({ series, frame, count }: { series: ChartSeries; frame: ChartFrame; count: number }) {
  const tone = series.tone ?? 'brand';
  const colour = toneColour[tone];
  const runs = runsOf(series.values.slice(0, count), frame.x, frame.y);
  const lastRun = runs[runs.length - 1];
  const last = lastRun ? lastRun[lastRun.length - 1]! : null;
  const everyPoint = pointsOnEveryValue(count);
  const bottom = chartMargin.top + frame.plotHeight;
  return (
    <g class="line-chart__series" data-series={series.id} data-tone={tone}>
      {series.fill &&
        runs.map((run, i) => run.length > 1 && <path key={`a${i}`} d={areaPath(run, bottom)} fill={colour} opacity="0.09" />)}
      {runs.map((run, i) =>
        run.length > 1 ? (
          <path
            key={`l${i}`}
            d={linePath(run)}
            fill="none"
            stroke={colour}
            stroke-width={tone === 'muted' ? 1.5 : 2.25}
            stroke-linecap="round"
            stroke-linejoin="round"
            stroke-dasharray={series.dashed ? '5 5' : undefined}
          />
        ) : null,
      )}
      {everyPoint &&
        runs.flat().map((p) =>
          p === last ? null : (
            <g key={`p${p.x}`} class="line-chart__point">
              <circle cx={p.x} cy={p.y} r="3.5" fill="var(--surface)" />
              <circle cx={p.x} cy={p.y} r="2.25" fill={colour} />
            </g>
          ),
        )}
      {last && (
        <g class="line-chart__point line-chart__point--last">
          <circle cx={last.x} cy={last.y} r="5" fill="var(--surface)" />
          <circle cx={last.x} cy={last.y} r="3.5" fill={colour} />
        </g>
      )}
    </g>
  );
}

function Tip({
  week,
  series,
  frame,
  index,
}: {
  week: LineChartWords['weeks'][number];
  series: ChartSeries[];
  frame: ChartFrame;
  index: number;
}) {
  const x = frame.x(index);
  const side = tipSide(x, frame.width);
  const style =
    side === 'right'
      ? { left: `${((x + 10) / frame.width) * 100}%` }
      : { right: `${((frame.width - x + 10) / frame.width) * 100}%` };
  return (
    <div class="line-chart__tip" data-side={side} style={{ ...style, top: `${chartMargin.top}px` }} aria-hidden="true">
      <strong>{week.label}</strong>
      {series.map((s, i) => (
        <span key={s.id} class="line-chart__tip-row">
          <Swatch series={s} />
          <span>{s.name}</span>
          <span class="line-chart__tip-value">{week.values[i]}</span>
        </span>
      ))}
    </div>
  );
}

function Swatch({ series }: { series: ChartSeries }) {
  const colour = toneColour[series.tone ?? 'brand'];
  return (
    <svg class="line-chart__swatch" width="18" height="8" viewBox="0 0 18 8" aria-hidden="true" focusable="false">
      <line x1="1" x2="17" y1="4" y2="4" stroke={colour} stroke-width="2.5" stroke-dasharray={series.dashed ? '4 3' : undefined} />
    </svg>
  );
}

function Legend({ series }: { series: ChartSeries[] }) {
  return (
    <ul class="line-chart__legend">
      {series.map((s) => (
        <li key={s.id} data-dashed={s.dashed ? 'true' : undefined}>
          <Swatch series={s} />
          {s.name}
        </li>
      ))}
    </ul>
  );
}
