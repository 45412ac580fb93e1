// The side panel of a picked goal: which goals it helps (toggle chips), which
// help it, the group goal it supports, and the way to the goal.
import { X } from 'lucide-preact';
import { useEffect, useRef } from 'preact/hooks';
import { Logo } from '../../controls/Logo';
import { TermLabel } from '../../controls/TermLabel';
import type { MapPill } from '../../core/protocol';

type Props = {
  pill: MapPill;
  pills: MapPill[];
  onToggle?: (goal: MapPill, other: MapPill) => void;
  onOpen?: (goalId: string) => void;
  onClose: () => void;
};

export function BoardPanel({ pill, pills, onToggle, onOpen, onClose }: Props) {
  const heading = useRef<HTMLHeadingElement>(null);
  // Picking a goal takes the keyboard to its panel.
  useEffect(() => heading.current?.focus(), []);
  const others = pills.filter((other) => other.goalId !== pill.goalId);
  const helping = others.filter((other) => pill.helps.includes(other.goalId));
  const helpedBy = others.filter((other) => pill.helpedBy.includes(other.goalId));

  return (
    <aside
      class="map-panel"
      aria-labelledby="map-panel-title"
      onKeyDown={(event) => {
        if (event.key === 'Escape') {
          event.stopPropagation();
          onClose();
        }
      }}
    >
      <header class="map-panel__head">
        <h2 id="map-panel-title" tabIndex={-1} ref={heading}>
          {pill.name}
        </h2>
        <button type="button" class="map-quiet-button" onClick={onClose}>
          <X size={16} aria-hidden="true" /> Close
        </button>
      </header>
      <p class="map-muted">
        {pill.place}
        <TermLabel term="helps" explain lower />
        {onToggle ? ': pick the goals this one moves along.' : ': the goals this one moves along.'}
      </p>
      <h3>This goal helps</h3>
      {onToggle ? (
        others.length === 0 ? (
          <p class="map-muted">Add another goal to draw an arrow.</p>
        ) : (
          <div class="map-chips" role="group" aria-label={`Goals that ${pill.name} helps`}>
            {others.map((other) => (
              <button
                type="button"
                key={other.goalId}
                class="map-chip"
                data-goal={other.goalId}
                style={{ '--chip-hue': `var(--hue-${other.hue}, var(--brand))`, '--chip-ink': `var(--hue-${other.hue}-ink, var(--brand))` }}
                aria-pressed={pill.helps.includes(other.goalId) ? 'true' : 'false'}
                onClick={() => onToggle(pill, other)}
              >
                {other.name}
              </button>
            ))}
          </div>
        )
      ) : helping.length === 0 ? (
        <p class="map-muted">None yet.</p>
      ) : (
        <ul class="map-chips">
          {helping.map((other) => (
            <li key={other.goalId} class="map-chip is-static" style={{ '--chip-hue': `var(--hue-${other.hue}, var(--brand))`, '--chip-ink': `var(--hue-${other.hue}-ink, var(--brand))` }}>
              {other.name}
            </li>
          ))}
        </ul>
      )}
      {helpedBy.length > 0 && (
        <>
          <h3>Helped by</h3>
          <ul class="map-chips">
            {helpedBy.map((other) => (
              <li key={other.goalId} class="map-chip is-static" style={{ '--chip-hue': `var(--hue-${other.hue}, var(--brand))`, '--chip-ink': `var(--hue-${other.hue}-ink, var(--brand))` }}>
                {other.name}
              </li>
            ))}
          </ul>
        </>
      )}
      {pill.supportsGroup && (
        <>
          <h3 class="map-panel__supports">
            <Logo mark="group" look="mono" size={16} title="" /> <TermLabel term="supports" />
          </h3>
          <p>
            <strong>{pill.supportsGroup}</strong>: {pill.supportsGoal}
          </p>
        </>
      )}
      {onOpen && (
        <button type="button" class="map-button" onClick={() => onOpen(pill.goalId)}>
          Open the goal
        </button>
      )}
    </aside>
  );
}
