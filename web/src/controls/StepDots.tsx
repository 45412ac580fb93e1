// Where a step-by-step flow is: numbered dots, a check once passed.
import { Check } from 'lucide-preact';

type Props = { total: number; current: number; labels?: readonly string[] };

export function StepDots({ total, current, labels }: Props) {
  return (
    <ol class={`step-dots${labels ? ' step-dots--labelled' : ''}`} aria-label={`Step ${current + 1} of ${total}`}>
      {Array.from({ length: total }, (_, i) => {
        const state = i < current ? 'done' : i === current ? 'current' : 'next';
        return (
          <li key={i} class={`step-dots__step step-dots__step--${state}`} aria-current={state === 'current' ? 'step' : undefined}>
            <span class="step-dots__dot">
              {state === 'done' ? <Check size={14} stroke-width={3} aria-label={`Step ${i + 1}, done`} /> : i + 1}
            </span>
            {labels?.[i] !== undefined && <span class="step-dots__label">{labels[i]}</span>}
          </li>
        );
      })}
    </ol>
  );
}
