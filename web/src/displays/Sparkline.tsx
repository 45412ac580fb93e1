// A small line of weekly values; a week without a value breaks the line.
import { areaPath, linePath, sparkGeometry } from './geometry';

export type SparklineProps = {
  values: (number | null)[];
  width?: number;
  height?: number;
  colour?: string;
  /** What a screen reader hears; the line itself says nothing. */
  label: string;
  min?: number;
  max?: number;
};

export function Sparkline({
  values,
  width = 132,
  height = 40,
  colour = 'var(--ink)',
  label,
  min = 0,
  max = 100,
}: SparklineProps) {
  const { runs, last } = sparkGeometry(values, width, height, min, max);
  return (
    <svg
      class="sparkline"
      width={width}
      height={height}
      viewBox={`0 0 ${width} ${height}`}
      role="img"
      aria-label={label}
      focusable="false"
    >
      {runs.length === 0 && (
        <line
          class="sparkline__empty"
          x1={4}
          x2={width - 4}
          y1={height / 2}
          y2={height / 2}
          stroke="var(--line-strong, var(--ink-3))"
          stroke-dasharray="3 4"
        />
      )}
      {runs.map((run, i) =>
        run.length > 1 ? (
          <g key={i} class="sparkline__run">
            <path d={areaPath(run, height)} fill={colour} opacity="0.08" />
            <path
              d={linePath(run)}
              fill="none"
              stroke={colour}
              stroke-width="2"
              stroke-linecap="round"
              stroke-linejoin="round"
            />
          </g>
        ) : (
          <circle key={i} class="sparkline__dot" cx={run[0]!.x} cy={run[0]!.y} r="2" fill={colour} />
        ),
      )}
      {last && (
        <g class="sparkline__end">
          <circle cx={last.x} cy={last.y} r="4.5" fill="var(--surface)" />
          <circle cx={last.x} cy={last.y} r="3" fill={colour} />
        </g>
      )}
    </svg>
  );
}
