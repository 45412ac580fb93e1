// Five faces, 1 to 5 from left to right, each with its word; one may be chosen.
import { useId } from 'preact/hooks';
import { Face } from '../app/Face';
import type { FaceName } from '../core/protocol';
import { useVocabulary } from './use-vocabulary';

/** The face drawn for each rating, 1 to 5. */
export const ratingFaces: readonly Exclude<FaceName, 'none'>[] = ['off', 'slipping', 'soso', 'good', 'great'];

type Props = {
  value: number | null;
  onChange: (rating: number) => void;
  label: string;
  size?: number;
  /** The five words, 1 to 5; the core's rating words when absent. */
  words?: readonly string[];
  /** When given, choosing the face already chosen calls it (a choice that may be taken back). */
  onClear?: () => void;
};

export function FacePicker({ value, onChange, label, size = 40, words, onClear }: Props) {
  const ratings = useVocabulary().ratings;
  const shown = words ?? ratings;
  const name = useId();
  return (
    <div class="face-picker" role="radiogroup" aria-label={label}>
      {ratingFaces.map((face, i) => {
        const rating = i + 1;
        const word = shown[i] ?? String(rating);
        return (
          <label key={rating} class={`face-picker__choice${value === rating ? ' face-picker__choice--on' : ''}`}>
            <input class="face-picker__input" type="radio" name={name} value={rating} checked={value === rating} onChange={() => onChange(rating)}
              // A press on the chosen face, by pointer or space, clears it when it may be cleared.
              onClick={() => {
                if (onClear && value === rating) onClear();
              }}
            />
            <Face face={face} size={size} title="" />
            <span class="face-picker__word">{word}</span>
          </label>
        );
      })}
    </div>
  );
}
