// Five stops from strong disagreement to strong agreement (-10 to 10), or
// between two named ends.
import { useId } from 'preact/hooks';

type Props = { value: number | null; onChange: (value: number) => void; label: string; ends?: readonly [string, string] };

export const agreeValues = [-10, -5, 0, 5, 10] as const;

export function agreeLabels(ends?: readonly [string, string]): { stops: string[]; captions: [string, string] } {
  if (!ends) {
    return {
      stops: ['Strongly disagree', 'Disagree', 'In between', 'Agree', 'Strongly agree'],
      captions: ['Strongly disagree', 'Strongly agree'],
    };
  }
  const [a, b] = ends;
  return { stops: [a, `Leaning toward: ${a}`, 'In between', `Leaning toward: ${b}`, b], captions: [a, b] };
}

export function AgreeScale({ value, onChange, label, ends }: Props) {
  const name = useId();
  const { stops, captions } = agreeLabels(ends);
  return (
    <div class="agree" role="radiogroup" aria-label={label}>
      <div class="agree__stops">
        {agreeValues.map((stop, i) => (
          <label key={stop} class="agree__stop" title={stops[i]}>
            <input type="radio" name={name} value={stop} checked={value === stop} aria-label={stops[i]} onChange={() => onChange(stop)} />
            <span class="agree__dot" aria-hidden="true" />
          </label>
        ))}
      </div>
      <div class="agree__captions" aria-hidden="true">
        <span>{captions[0]}</span>
        <span>{captions[1]}</span>
      </div>
    </div>
  );
}
