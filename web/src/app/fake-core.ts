// A stand-in core for page tests: canned answers per command, calls recorded.
import type { CommandName, Overview, Plan, Result, ScoreReading } from '../core/protocol';
import type { CoreAccess } from './start';

export type FakeCore = CoreAccess & { calls: { command: CommandName; args: unknown }[] };

export function fakeCore(
  answers: Partial<Record<CommandName, Result<unknown>>>,
  loaded: Result<null> = { ok: true, value: null },
): FakeCore {
  const calls: FakeCore['calls'] = [];
  return {
    calls,
    load: async () => loaded,
    call: ((command: CommandName, args: unknown) => {
      calls.push({ command, args });
      return answers[command] ?? { ok: false, error: `The fake core has no answer for ${command}.` };
    }) as CoreAccess['call'],
  };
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
    checkPlan: { ok: true, value: null },
    examplePlan: { ok: true, value: { ...plan, isSample: true } },
    migratePlan: { ok: true, value: { plan, changed: false } },
    openPlan: { ok: true, value: { changed: false } },
    overview: { ok: true, value: overview },
  });
}
