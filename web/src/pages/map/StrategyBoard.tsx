// The strategy map as a component of its own: the mission band, four layers
// top to bottom, a pill per active goal with its face, and an arrow from a
// goal to each goal it helps. Given the core's layers and arrows and a few
// actions; without `onToggle` it is read-only, without `onAdd` an empty
// layer only says so, without `onOpen` the panel has no "Open the goal".
// The pills are measured after every change and resize; where each arrow
// runs between two boxes is the core's (`mapArrows`).
import { Plus } from 'lucide-preact';
import { useEffect, useLayoutEffect, useRef, useState } from 'preact/hooks';
import { useApp } from '../../app/app-context';
import { Face } from '../../app/Face';
import { Logo } from '../../controls/Logo';
import type { ArrowCurve, MapArrow, MapBox, MapLayer, MapPill, ScorecardId } from '../../core/protocol';
import { BoardPanel } from './BoardPanel';

export type StrategyBoardProps = {
  layers: MapLayer[];
  arrows: MapArrow[];
  mission: string;
  missionWord: string;
  onToggle?: (goal: MapPill, other: MapPill) => void;
  onAdd?: (scorecard: ScorecardId) => void;
  onOpen?: (goalId: string) => void;
};

export function StrategyBoard(props: StrategyBoardProps) {
  const { layers, arrows, mission, missionWord, onAdd } = props;
  const { core } = useApp();
  const board = useRef<HTMLDivElement>(null);
  const [picked, setPicked] = useState<string | null>(null);
  const [curves, setCurves] = useState<ArrowCurve[]>([]);
  const [size, setSize] = useState({ width: 0, height: 0 });
  const [resized, setResized] = useState(0);

  const pills = layers.flatMap((layer) => layer.pills);
  const pickedPill = pills.find((pill) => pill.goalId === picked) ?? null;
  // A goal that left the board (set to Later, removed) is no longer picked.
  useEffect(() => {
    if (picked !== null && pickedPill === null) setPicked(null);
  }, [picked, pickedPill]);

  useEffect(() => {
    const element = board.current;
    if (!element || typeof ResizeObserver === 'undefined') return;
    const observer = new ResizeObserver(() => setResized((n) => n + 1));
    observer.observe(element);
    return () => observer.disconnect();
  }, []);

  // Measured after the pills are laid out, before the browser paints.
  useLayoutEffect(() => {
    const element = board.current;
    if (!element) return;
    const origin = element.getBoundingClientRect();
    const boxes: MapBox[] = [...element.querySelectorAll<HTMLElement>('[data-pill]')].map((pill) => {
      const box = pill.getBoundingClientRect();
      return { id: pill.dataset.pill ?? '', left: box.left - origin.left, top: box.top - origin.top, width: box.width, height: box.height };
    });
    setSize({ width: origin.width, height: origin.height });
    const answer = arrows.length > 0 ? core.call('mapArrows', { boxes, arrows }) : null;
    setCurves(answer?.ok ? answer.value : []);
  }, [core, layers, arrows, picked, resized]);

  const linked = new Set(pickedPill ? [...pickedPill.helps, ...pickedPill.helpedBy] : []);
  const pick = (goalId: string) => setPicked((now) => (now === goalId ? null : goalId));

  return (
    <div class={`map-area${pickedPill ? ' has-panel' : ''}`}>
      <div class={`map-board${picked ? ' is-picking' : ''}`} ref={board}>
        <div class="map-mission">
          <span class="map-mission__word">{missionWord}</span>
          <p>{mission}</p>
        </div>
        {layers.map((layer) => (
          <section
            key={layer.id}
            class="map-layer"
            data-scorecard={layer.id}
            style={{ '--layer-hue': `var(--hue-${layer.hue}, var(--brand))`, '--layer-ink': `var(--hue-${layer.hue}-ink, var(--brand))` }}
            aria-label={`${layer.name}: ${layer.word}`}
          >
            <header class="map-layer__head">
              <span class="map-layer__name">{layer.name}</span>
              <span class="map-layer__word">{layer.word}</span>
            </header>
            <div class="map-layer__pills">
              {layer.pills.length === 0 &&
                (onAdd ? (
                  <button type="button" class="map-add" onClick={() => onAdd(layer.id)}>
                    <Plus size={14} aria-hidden="true" /> {layer.addLabel}
                  </button>
                ) : (
                  <span class="map-none">{layer.emptyText}</span>
                ))}
              {layer.pills.map((pill) => (
                <button
                  type="button"
                  key={pill.goalId}
                  data-pill={pill.goalId}
                  class={`map-pill${picked === pill.goalId ? ' is-picked' : ''}${linked.has(pill.goalId) ? ' is-linked' : ''}`}
                  aria-pressed={picked === pill.goalId ? 'true' : 'false'}
                  onClick={() => pick(pill.goalId)}
                >
                  <Face face={pill.face} size={22} title="" />
                  <span>{pill.name}</span>
                  {pill.supports && <Logo mark="group" look="mono" size={16} title="" />}
                  <span class="visually-hidden">
                    , {pill.scoreText}
                    {pill.supports && `, supports ${pill.supports}`}
                  </span>
                </button>
              ))}
            </div>
          </section>
        ))}
        <svg class="map-arrows" width={size.width} height={size.height} aria-hidden="true" focusable="false">
          {curves.map((curve) => {
            const [sx, sy, ax, ay, bx, by, ex, ey] = curve.points;
            const touches = picked !== null && (curve.from === picked || curve.to === picked);
            return (
              <g
                key={`${curve.from}>${curve.to}`}
                class={`map-arrow${touches ? ' is-lit' : ''}${picked !== null && !touches ? ' is-faded' : ''}`}
                data-from={curve.from}
                data-to={curve.to}
              >
                <path d={`M${sx} ${sy} C${ax} ${ay} ${bx} ${by} ${ex} ${ey}`} fill="none" />
                <polygon points={curve.head.join(' ')} />
              </g>
            );
          })}
        </svg>
      </div>
      {pickedPill && (
        <BoardPanel
          key={pickedPill.goalId}
          pill={pickedPill}
          pills={pills}
          onToggle={props.onToggle}
          onOpen={props.onOpen}
          onClose={() => {
            setPicked(null);
            board.current?.querySelector<HTMLElement>(`[data-pill="${CSS.escape(pickedPill.goalId)}"]`)?.focus();
          }}
        />
      )}
    </div>
  );
}
