// The frame's facts from the core (the person, Ovrin's count, the resolved
// scorecards), asked once per plan value by the root and shared with every
// page and control through context.
import { createContext } from 'preact';
import { useContext, useMemo } from 'preact/hooks';
import { useApp, useStoreState } from '../app/app-context';
import type { CoreAccess } from '../app/start';
import type { FrameFacts, Plan, ResolvedScorecard } from '../core/protocol';

const builtIn: ResolvedScorecard[] = [
  { id: 'healthy', name: 'Healthy Me', businessName: 'Internal process', question: '', areas: [], blurb: '', hue: 'sea', builtInHue: 'sea', custom: false },
  { id: 'people', name: 'Me and People', businessName: 'Customer', question: '', areas: [], blurb: '', hue: 'berry', builtInHue: 'berry', custom: false },
  { id: 'money', name: 'Money and Me', businessName: 'Financial', question: '', areas: [], blurb: '', hue: 'cobalt', builtInHue: 'cobalt', custom: false },
  { id: 'better', name: 'A Better Me', businessName: 'Learning and growth', question: '', areas: [], blurb: '', hue: 'iris', builtInHue: 'iris', custom: false },
];

/** What the frame draws while the core cannot answer: the built-in scorecards and no person. */
export const unknownFacts: FrameFacts = {
  person: { letter: 'M', name: 'My plan', points: 0, pointsText: '' },
  waiting: 0,
  scorecards: builtIn,
};

export function frameFacts(core: CoreAccess, _plan: Plan): FrameFacts {
  const answer = core.call('frame', {});
  return answer.ok ? answer.value : unknownFacts;
}

export const FrameFactsContext = createContext<FrameFacts | null>(null);

/** Asks the core; the root does this once and provides the answer. */
export function useAskedFrameFacts(): FrameFacts {
  const { core } = useApp();
  const { data } = useStoreState();
  // The core holds the store's plan; a new plan value means new facts.
  return useMemo(() => frameFacts(core, data), [core, data]);
}

/** The facts the root provides, or asked here when drawn outside it. */
export function useFrameFacts(): FrameFacts {
  const provided = useContext(FrameFactsContext);
  const { core } = useApp();
  const { data } = useStoreState();
  return useMemo(() => provided ?? frameFacts(core, data), [provided, core, data]);
}
