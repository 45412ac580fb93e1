// Five faces, Rough to Great, each a button with its word.
import { Face } from '../app/Face';
import type { FaceName } from '../core/protocol';

const facesByLevel: FaceName[] = ['off', 'slipping', 'soso', 'good', 'great'];

type Props = {
  faces: { level: number; word: string; value: number }[];
  size: number;
  label: string;
  disabled: boolean;
  onPick: (value: number) => void;
};

export function FaceChoice({ faces, size, label, disabled, onPick }: Props) {
  return (
    <div class="checkin-faces" role="group" aria-label={label}>
      {faces.map((face) => (
        <button key={face.level} type="button" disabled={disabled} onClick={() => onPick(face.value)}>
          <Face face={facesByLevel[face.level - 1] ?? 'none'} size={size} title="" />
          <span>{face.word}</span>
        </button>
      ))}
    </div>
  );
}
