// A progress ring: an arc from the top, clockwise, over a full track.
import type { ComponentChildren } from 'preact';
import { ringGeometry } from './geometry';

export type RingProps = {
  value: number;
  size?: number;
  stroke?: number;
  colour?: string;
  track?: string;
  children?: ComponentChildren;
  label: string;
};

export function Ring({
  value,
  size = 56,
  stroke = 6,
  colour = 'var(--brand)',
  track = 'var(--surface-3)',
  children,
  label,
}: RingProps) {
  const { r, circumference, dash } = ringGeometry(value, size, stroke);
  const c = size / 2;
  return (
    <span class="ring" role="img" aria-label={label} style={{ width: `${size}px`, height: `${size}px` }}>
      <svg width={size} height={size} viewBox={`0 0 ${size} ${size}`} aria-hidden="true" focusable="false">
        <circle cx={c} cy={c} r={r} fill="none" stroke={track} stroke-width={stroke} />
        {dash > 0 && (
          <circle
            class="ring__arc"
            cx={c}
            cy={c}
            r={r}
            fill="none"
            stroke={colour}
            stroke-width={stroke}
            stroke-linecap="round"
            stroke-dasharray={`${dash} ${circumference}`}
            transform={`rotate(-90 ${c} ${c})`}
          />
        )}
      </svg>
      {children !== undefined && <span class="ring__centre">{children}</span>}
    </span>
  );
}
