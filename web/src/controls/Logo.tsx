// The product logo (the drawing of /favicon.svg) and the group mark.
// In one colour it takes the text colour and drops the white details;
// `auto` shows the colour logo in the light theme and one colour in the dark.
import { useId } from 'preact/hooks';

export type LogoProps = {
  mark?: 'product' | 'group';
  look?: 'colour' | 'mono' | 'auto';
  size?: number;
  /** The accessible name; empty hides the logo from assistive technology. */
  title?: string;
};

export function Logo({ mark = 'product', look = 'colour', size = 40, title }: LogoProps) {
  const name = title ?? (mark === 'group' ? 'Kinfold' : 'Lumaro');
  const label = name === '' ? { 'aria-hidden': 'true' as const } : { role: 'img' as const, 'aria-label': name };
  const Drawing = mark === 'group' ? GroupMark : ProductMark;
  if (look !== 'auto') {
    return (
      <svg class={`logo logo--${look}`} viewBox="0 0 300 210" width={size} height={(size * 210) / 300} focusable="false" {...label}>
        <Drawing mono={look === 'mono'} />
      </svg>
    );
  }
  // Both drawings are present; the style sheet shows the one for the theme.
  return (
    <span class="logo logo--auto" style={{ width: `${size}px`, height: `${(size * 210) / 300}px` }} {...label}>
      <svg class="logo__light" viewBox="0 0 300 210" width={size} height={(size * 210) / 300} focusable="false" aria-hidden="true">
        <Drawing mono={false} />
      </svg>
      <svg class="logo__dark" viewBox="0 0 300 210" width={size} height={(size * 210) / 300} focusable="false" aria-hidden="true">
        <Drawing mono />
      </svg>
    </span>
  );
}

function Gradient({ id }: { id: string }) {
  return (
    <linearGradient id={id} x1="0" y1="1" x2="1" y2="0">
      <stop offset="0" stop-color="#084E9E" />
      <stop offset="1" stop-color="#1D9BE3" />
    </linearGradient>
  );
}

function ProductMark({ mono }: { mono: boolean }) {
  const id = useId();
  const fill = mono ? 'currentColor' : `url(#${id}-g)`;
  return (
    <>
      {!mono && (
        <defs>
          <Gradient id={`${id}-g`} />
        </defs>
      )}
      <path d="M30 180 A120 120 0 0 1 270 180" fill="none" stroke={fill} stroke-width="44" stroke-linecap="round" />
      {!mono && <path d="M150 76 v-22 M76.5 106.5 l-15.5 -15.5 M223.5 106.5 l15.5 -15.5" stroke="#fff" stroke-width="8" stroke-linecap="round" />}
      <path d="M72 180 A78 78 0 0 1 228 180 Z" fill={fill} />
      {!mono && (
        <>
          <path d="M98 166 L126 139 L150 153 L181 124" fill="none" stroke="#fff" stroke-width="12" stroke-linecap="round" stroke-linejoin="round" />
          <circle cx="186" cy="119" r="12" fill="#fff" />
        </>
      )}
    </>
  );
}

/** Three people under one arc: the group mark. */
function GroupMark({ mono }: { mono: boolean }) {
  const id = useId();
  const fill = mono ? 'currentColor' : `url(#${id}-g)`;
  return (
    <>
      {!mono && (
        <defs>
          <Gradient id={`${id}-g`} />
        </defs>
      )}
      <path d="M30 180 A120 120 0 0 1 270 180" fill="none" stroke={fill} stroke-width="36" stroke-linecap="round" />
      <circle cx="150" cy="102" r="26" fill={fill} />
      <path d="M104 184 a46 46 0 0 1 92 0 Z" fill={fill} />
      <circle cx="94" cy="128" r="19" fill={fill} />
      <path d="M60 186 a34 34 0 0 1 62 -18 v18 Z" fill={fill} />
      <circle cx="206" cy="128" r="19" fill={fill} />
      <path d="M240 186 a34 34 0 0 0 -62 -18 v18 Z" fill={fill} />
    </>
  );
}
