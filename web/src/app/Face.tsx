// A face for a score, drawn in a 48 by 48 square. The face's name comes from
// the core; this only draws it.
import type { FaceName } from '../core/protocol';

type Props = {
  face: FaceName;
  size?: number;
  /** Spoken name, the core's word for the face; empty hides the face when that word stands beside it. */
  title: string;
};

const mouths: Record<Exclude<FaceName, 'none' | 'great'>, string> = {
  good: 'M15 28.5 Q24 37 33 28.5',
  soso: 'M16 31.5 H32',
  slipping: 'M15.5 33.5 Q24 27.5 32.5 33.5',
  off: 'M15 36 Q24 25.5 33 36',
};

export function Face({ face, size = 32, title }: Props) {
  const hidden = title === '';
  return (
    <svg
      class="face"
      data-face={face}
      width={size}
      height={size}
      viewBox="0 0 48 48"
      role={hidden ? undefined : 'img'}
      aria-label={hidden ? undefined : title}
      aria-hidden={hidden ? 'true' : undefined}
      focusable="false"
      style={{ minWidth: `${size}px` }}
    >
      {face === 'none' ? <NoFace /> : <Features face={face} />}
    </svg>
  );
}

function NoFace() {
  const colour = 'var(--face-none)';
  return (
    <>
      <circle cx="24" cy="24" r="21" fill="none" stroke={colour} stroke-width="3" stroke-dasharray="5 5" />
      <path d="M16 20h2M30 20h2M18 31h12" fill="none" stroke={colour} stroke-width="3.2" stroke-linecap="round" />
    </>
  );
}

function Features({ face }: { face: Exclude<FaceName, 'none'> }) {
  const ink = 'var(--face-ink)';
  return (
    <>
      <circle cx="24" cy="24" r="22" fill={`var(--face-${face})`} />
      <circle cx="17" cy="20" r="3" fill={ink} />
      <circle cx="31" cy="20" r="3" fill={ink} />
      {face === 'great' ? (
        <path d="M13.5 27.5 Q24 41 34.5 27.5 Z" fill={ink} stroke={ink} stroke-width="2" stroke-linejoin="round" />
      ) : (
        <path d={mouths[face]} fill="none" stroke={ink} stroke-width="3.4" stroke-linecap="round" />
      )}
      {face === 'off' && (
        <path d="M12.5 13.5 L19 16M35.5 13.5 L29 16" fill="none" stroke={ink} stroke-width="2.6" stroke-linecap="round" />
      )}
    </>
  );
}
