// A section of Settings: a region named by its level-2 heading, with an
// optional line under it.
import type { ComponentChildren } from 'preact';

type Props = { id: string; title: string; intro?: ComponentChildren; anchor?: string; children: ComponentChildren };

export function Section({ id, title, intro, anchor, children }: Props) {
  const headingId = `settings-${id}`;
  return (
    <section class="settings-section" id={anchor} aria-labelledby={headingId}>
      <h2 id={headingId}>{title}</h2>
      {intro && <p class="quiet">{intro}</p>}
      {children}
    </section>
  );
}
