// The goal builder's card and what the page keeps beside it, changed by
// plain functions: filling it from a draft, choosing its scorecard, adding
// and removing ways to know. Every rule about what the card says (problems,
// target words, the SMART report) is the core's.
import type { GoalCard, GoalDraft, MeasureDraft, MeasureKind, MeasureRole, ScorecardId } from '../../core/protocol';

/** Where the card's words came from; it picks the notice at the top of the card. */
export type CardSource = 'none' | 'sentence' | 'library';

export type BuilderState = {
  card: GoalCard;
  source: CardSource;
  /** False until the first failed save, and again after each fill. */
  showErrors: boolean;
  /** The keys of the measures whose form is open. */
  open: readonly string[];
};

/** A new card's page state: the first measure's form starts open. */
export function freshState(card: GoalCard): BuilderState {
  return { card, source: 'none', showErrors: false, open: card.measures.map((m) => m.key) };
}

/**
 * The card filled from a reader's or the library's draft (its measures
 * already made drafts with fresh keys). A why already typed survives a draft
 * without one; every form closes and errors hide.
 */
export function filledState(current: GoalCard, draft: GoalDraft, measures: MeasureDraft[], source: CardSource): BuilderState {
  const card: GoalCard = {
    scorecardId: draft.scorecardId,
    alsoIn: (draft.alsoIn ?? []).filter((id) => id !== draft.scorecardId),
    area: draft.area,
    name: draft.name,
    want: draft.want,
    why: draft.why === '' ? current.why : draft.why,
    weeks: draft.weeks,
    rhythm: draft.rhythm,
    measures,
    firstAction: draft.firstAction ?? '',
  };
  if (draft.libraryId !== undefined) card.libraryId = draft.libraryId;
  return { card, source, showErrors: false, open: [] };
}

/** Another home scorecard: its first area, and no longer among the others it counts in. */
export function withScorecard(card: GoalCard, id: ScorecardId, areas: readonly string[]): GoalCard {
  if (card.scorecardId === id) return card;
  return { ...card, scorecardId: id, area: areas[0] ?? '', alsoIn: card.alsoIn.filter((other) => other !== id) };
}

/** Adds or removes one of the other scorecards the goal also counts in, kept in scorecard order. */
export function toggledAlsoIn(card: GoalCard, id: ScorecardId, order: readonly ScorecardId[]): GoalCard {
  const alsoIn = card.alsoIn.includes(id) ? card.alsoIn.filter((other) => other !== id) : [...card.alsoIn, id];
  return { ...card, alsoIn: order.filter((other) => alsoIn.includes(other)) };
}

/**
 * Another way to know: once the card has effort to act on, the result that
 * follows it, asked as a feeling; without any, effort itself, counted as a
 * new draft is (how often), since a feeling is no effort one can act on.
 */
export function nextMeasureKind(card: GoalCard): { kind: MeasureKind; role: MeasureRole } {
  return card.measures.some((m) => m.role === 'do') ? { kind: 'howItFeels', role: 'get' } : { kind: 'howOften', role: 'do' };
}

export function withMeasure(card: GoalCard, draft: MeasureDraft): GoalCard {
  return { ...card, measures: card.measures.map((m) => (m.key === draft.key ? draft : m)) };
}

export function withoutMeasure(card: GoalCard, key: string): GoalCard {
  return { ...card, measures: card.measures.filter((m) => m.key !== key) };
}

/** Opens or closes one measure's form. */
export function toggledOpen(open: readonly string[], key: string): string[] {
  return open.includes(key) ? open.filter((k) => k !== key) : [...open, key];
}
