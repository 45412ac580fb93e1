// A rounded pill in the face's soft colour: an 18-pixel face, its word and,
// when asked, the score.
import { Face } from '../app/Face';
import type { BadgeWords } from '../core/protocol';
import { useDisplayWords } from './use-display-words';

export type FaceBadgeProps = { score: number | null; showScore?: boolean };

export function FaceBadge({ score, showScore = false }: FaceBadgeProps) {
  const words = useDisplayWords('faceBadgeWords', { score, showScore });
  return words ? <BadgePill words={words} /> : null;
}

/** The pill itself, for badges whose words are already known. */
export function BadgePill({ words }: { words: BadgeWords }) {
  return (
    <span class="face-badge" data-face={words.face}>
      {/* The word beside the face says the same, so the face is not spoken twice. */}
      <Face face={words.face} size={18} title="" />
      <span class="face-badge__word">{words.word}</span>
      {words.scoreText !== null && <span class="face-badge__score">{words.scoreText}</span>}
    </span>
  );
}
