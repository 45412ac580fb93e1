// A half-circle gauge of five face bands with a needle that swings to the score.
import { useEffect, useState } from 'preact/hooks';
import { bandOpacity, bandSpan, gaugeArc, gaugeBox, gaugeHeight, gaugePoint, needleAngle } from './geometry';
import { faceColour, useDisplayWords } from './use-display-words';

export type GaugeProps = {
  score: number | null;
  provisional?: boolean;
  width?: number;
  label?: string;
};

export function Gauge({ score, provisional = false, width = 180, label = '' }: GaugeProps) {
  const words = useDisplayWords('gaugeWords', { score, provisional, label });
  const angle = useSwing(score === null ? null : needleAngle(score));
  const scoreFace = score === null ? null : (words?.face ?? null);
  const bands = words?.bands ?? [];

  return (
    <svg
      class="gauge"
      data-provisional={provisional ? 'true' : undefined}
      width={width}
      height={gaugeHeight(width)}
      viewBox={`0 0 ${gaugeBox.width} ${gaugeBox.height}`}
      role={words ? 'img' : undefined}
      aria-label={words?.spoken}
      // Without the core's words there is nothing true to say about it.
      aria-hidden={words ? undefined : 'true'}
      focusable="false"
    >
      {bands.map((band, i) => {
        const [from, to] = bandSpan(band.from, band.to);
        // Band and end cap share one opacity, so where they overlap reads as one shape.
        return (
          <g key={band.face} class="gauge__band" data-face={band.face} opacity={bandOpacity(band.face, scoreFace, provisional)}>
            <path d={gaugeArc(from, to)} fill="none" stroke={faceColour(band.face)} stroke-width="15" />
            {i === 0 && <EndCap score={0} face={band.face} />}
            {i === bands.length - 1 && <EndCap score={100} face={band.face} />}
          </g>
        );
      })}
      {angle !== null && (
        <polygon
          class="gauge__needle"
          points="95.5,100 100,34 104.5,100"
          fill={provisional ? 'var(--ink-3)' : 'var(--ink)'}
          style={{ transform: `rotate(${angle}deg)` }}
        />
      )}
      <circle cx={gaugeBox.cx} cy={gaugeBox.cy} r="9" fill="var(--ink)" />
      <circle cx={gaugeBox.cx} cy={gaugeBox.cy} r="3.5" fill="var(--surface)" />
    </svg>
  );
}

function EndCap({ score, face }: { score: number; face: string }) {
  const at = gaugePoint(score);
  return <circle class="gauge__cap" cx={at.x} cy={at.y} r="7.5" fill={faceColour(face)} />;
}

/**
 * The needle's angle: drawn first at 0 and set to the score on the next
 * frame, so the style sheet's transition swings it into place; a new score
 * swings it on from where it stands.
 */
function useSwing(target: number | null): number | null {
  const [angle, setAngle] = useState<number | null>(target === null ? null : needleAngle(0));
  useEffect(() => {
    if (target === null) {
      setAngle(null);
      return;
    }
    setAngle((now) => now ?? needleAngle(0));
    const frame = requestAnimationFrame(() => setAngle(target));
    return () => cancelAnimationFrame(frame);
  }, [target]);
  return angle;
}
