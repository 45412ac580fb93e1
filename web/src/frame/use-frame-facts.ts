// The frame's facts from the core's `frame` view (the person, Ovrin's count,
// the scorecards as this plan names and colours them, in scorecard order),
// asked once per plan value by the root's facts host and shared with every
// page and control through context.
import { createContext } from 'preact';
import { useContext } from 'preact/hooks';
import { usePageView } from '../app/use-page-view';
import type { FrameFacts } from '../core/protocol';

/** What the frame draws while the core cannot answer: no person and no scorecards. */
export const unknownFacts: FrameFacts = {
  person: { letter: 'M', name: 'My plan', points: 0, pointsText: '' },
  waiting: 0,
  scorecards: [],
};

export const FrameFactsContext = createContext<FrameFacts | null>(null);

/** Asks the core; the root does this once and provides the answer. */
export function useAskedFrameFacts(ask = true): FrameFacts {
  const frame = usePageView('frame', {}, { ask });
  return frame.ok ? frame.value : unknownFacts;
}

/** The facts the root provides, or asked here when drawn outside it. */
export function useFrameFacts(): FrameFacts {
  const provided = useContext(FrameFactsContext);
  const asked = useAskedFrameFacts(provided === null);
  return provided ?? asked;
}
