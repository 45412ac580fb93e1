// One bar per week, coloured by face; a week without a check-in shows an
// empty marker. Pointing at a column or moving with the keys shows its week.
import { useState } from 'preact/hooks';
import { keyStep, weekBarHeight } from './geometry';
import { faceColour, useDisplayWords } from './use-display-words';

export type WeekBarsProps = {
  labels: string[];
  scores: (number | null)[];
  height?: number;
  description: string;
};

export function WeekBars({ labels, scores, height = 120, description }: WeekBarsProps) {
  const words = useDisplayWords('weekBarsWords', { description, labels, scores });
  const [selected, setSelected] = useState<number | null>(null);
  const count = labels.length;
  const weeks = words?.weeks ?? [];
  const week = selected === null ? null : (weeks[selected] ?? null);

  const onKeyDown = (event: KeyboardEvent) => {
    const next = keyStep(event.key, selected, count);
    if (next === undefined) return;
    event.preventDefault();
    setSelected(next);
  };

  return (
    <div class="week-bars">
      <div
        class="week-bars__plot"
        role="img"
        tabIndex={count ? 0 : -1}
        aria-label={words?.spoken ?? description}
        onKeyDown={onKeyDown}
        onFocus={() => setSelected((now) => now ?? (count ? count - 1 : null))}
        onBlur={() => setSelected(null)}
        onPointerLeave={() => setSelected(null)}
        style={{ height: `${height}px` }}
      >
        <svg
          width="100%"
          height={height}
          viewBox={`0 0 ${Math.max(1, count) * 10} 100`}
          preserveAspectRatio="none"
          aria-hidden="true"
          focusable="false"
        >
          {weeks.map((w, i) => {
            const score = scores[i] ?? null;
            const selectedHere = i === selected;
            return (
              <g key={i} class="week-bars__week" data-selected={selectedHere ? 'true' : undefined} onPointerEnter={() => setSelected(i)}>
                {/* The whole column answers the pointer, not only its bar. */}
                <rect x={i * 10} y={0} width={10} height={100} fill="transparent" />
                {score === null ? (
                  <line
                    class="week-bars__missing"
                    x1={i * 10 + 2.5}
                    x2={i * 10 + 7.5}
                    y1={98}
                    y2={98}
                    stroke="var(--ink-3)"
                    stroke-width="2"
                    vector-effect="non-scaling-stroke"
                    stroke-dasharray="2 2"
                  />
                ) : (
                  <rect
                    class="week-bars__bar"
                    data-face={w.face}
                    x={i * 10 + 1.5}
                    y={100 - weekBarHeight(score)}
                    width={7}
                    height={weekBarHeight(score)}
                    rx={1.5}
                    fill={faceColour(w.face)}
                    opacity={selected === null || selectedHere ? 1 : 0.55}
                  />
                )}
              </g>
            );
          })}
        </svg>
        {week && (
          <div class="week-bars__tip" aria-hidden="true">
            <strong>{week.label}</strong> {week.text}
          </div>
        )}
      </div>
      <p class="displays-hidden" role="status">
        {week ? `${week.label}: ${week.text}` : ''}
      </p>
    </div>
  );
}
