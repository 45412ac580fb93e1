// The product mark, the same drawing as /favicon.svg.
type Props = { size?: number; title?: string };

export function Logo({ size = 40, title = 'Lumaro' }: Props) {
  const hidden = title === '';
  return (
    <svg
      class="logo"
      viewBox="0 0 300 210"
      width={size}
      height={(size * 210) / 300}
      role={hidden ? undefined : 'img'}
      aria-label={hidden ? undefined : title}
      aria-hidden={hidden ? 'true' : undefined}
      focusable="false"
    >
      <defs>
        <linearGradient id="lumaro-logo-arc" x1="0" y1="1" x2="1" y2="0">
          <stop offset="0" stop-color="#084E9E" />
          <stop offset="1" stop-color="#1D9BE3" />
        </linearGradient>
        <linearGradient id="lumaro-logo-hill" x1="0" y1="1" x2="0" y2="0">
          <stop offset="0" stop-color="#084E9E" />
          <stop offset="1" stop-color="#1D9BE3" />
        </linearGradient>
      </defs>
      <path d="M30 180 A120 120 0 0 1 270 180" fill="none" stroke="url(#lumaro-logo-arc)" stroke-width="44" stroke-linecap="round" />
      <path d="M150 76 v-22 M76.5 106.5 l-15.5 -15.5 M223.5 106.5 l15.5 -15.5" stroke="#fff" stroke-width="8" stroke-linecap="round" />
      <path d="M72 180 A78 78 0 0 1 228 180 Z" fill="url(#lumaro-logo-hill)" />
      <path d="M98 166 L126 139 L150 153 L181 124" fill="none" stroke="#fff" stroke-width="12" stroke-linecap="round" stroke-linejoin="round" />
      <circle cx="186" cy="119" r="12" fill="#fff" />
    </svg>
  );
}
