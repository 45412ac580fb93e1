// A stand-in core for page tests: canned answers per command, calls recorded.
import type { CommandName, Overview, Plan, PlanFacts, Result, ScoreReading, TextCommandName } from '../core/protocol';
import type { CoreAccess } from './start';

type AnyCommand = CommandName | TextCommandName;

export type FakeCore = CoreAccess & { calls: { command: AnyCommand; args: unknown; text?: string | null }[] };

export function fakeCore(
  answers: Partial<Record<AnyCommand, Result<unknown>>>,
  loaded: Result<null> = { ok: true, value: null },
): FakeCore {
  const calls: FakeCore['calls'] = [];
  const answer = (command: AnyCommand) =>
    answers[command] ?? { ok: false, error: `The fake core has no answer for ${command}.` };
  return {
    calls,
    load: async () => loaded,
    call: ((command: CommandName, args: unknown) => {
      calls.push({ command, args });
      return answer(command);
    }) as CoreAccess['call'],
    callWithText: ((command: TextCommandName, args: unknown, text: string | null) => {
      calls.push({ command, args, text });
      return answer(command);
    }) as CoreAccess['callWithText'],
  };
}

/** Facts of a plan as the core words them, for canned answers. */
export function factsFor(plan: Plan): PlanFacts {
  const blank = plan.goals.length === 0 && plan.profile.name === '';
  return {
    lineage: plan.profile.createdAt,
    updatedAt: plan.updatedAt,
    isSample: plan.isSample,
    blank,
    real: !plan.isSample && !blank,
    privateParts: false,
    seedMarker: `${plan.profile.createdAt}.${plan.updatedAt}`,
    card: { title: plan.profile.name, empty: blank, counts: '', lastChanged: '' },
  };
}

/** Start-up's answer on a first start: nothing stored, the example plan opened. */
export function exampleStart(plan: Plan): Result<unknown> {
  const example = { ...plan, isSample: true };
  return { ok: true, value: { stored: 'none', put: 'example', example, facts: factsFor(example) } };
}

const view = { score: 72.4, provisional: false, previous: 65, delta: 7, trend: 'up' as const, series: [65, 72.4], soFar: null };

export function reading(face: ScoreReading['face'], word: string, meaning: string, scoreText: string): ScoreReading {
  return { view, face, word, meaning, scoreText };
}

export const sampleOverview: Overview = {
  today: '2026-12-15',
  plan: reading('good', 'Good', 'Close', '72%'),
  scorecards: [
    { id: 'healthy', name: 'Healthy Me', question: 'Am I taking care of myself?', hue: 'sea', ...reading('great', 'Great', 'On course', '90%') },
    { id: 'people', name: 'Me and People', question: 'How am I showing up?', hue: 'berry', ...reading('soso', 'So-so', 'Drifting', '61%') },
    { id: 'money', name: 'Money and Me', question: 'Is the way I am living working?', hue: 'cobalt', ...reading('off', 'Off course', 'Time to adjust the route', '12%') },
    { id: 'better', name: 'A Better Me', question: 'Am I growing?', hue: 'iris', ...reading('none', 'No score yet', '', 'No score yet') },
  ],
};

export function readyCore(plan: Plan, overview: Overview = sampleOverview): FakeCore {
  return fakeCore({
    setToday: { ok: true, value: null },
    openStartPlan: exampleStart(plan),
    overview: { ok: true, value: overview },
  });
}
