import { describe, expect, it } from 'vitest';
import { callModule } from './core';
import type { CoreModule } from './wasm-module';

const answering = (answer: string): CoreModule => ({ handle: () => answer });

describe('callModule', () => {
  it('sends the command and its arguments as one JSON request', () => {
    const sent: string[] = [];
    callModule({ handle: (request) => (sent.push(request), '{"ok":true,"value":null}') }, 'setToday', {
      today: '2026-12-15',
    });
    expect(sent.map((request) => JSON.parse(request))).toEqual([{ command: 'setToday', args: { today: '2026-12-15' } }]);
  });

  it.each([
    ['a value', '{"ok":true,"value":"2026-12-15"}', { ok: true, value: '2026-12-15' }],
    ['a null value', '{"ok":true,"value":null}', { ok: true, value: null }],
    ['an error sentence', '{"ok":false,"error":"No plan is open."}', { ok: false, error: 'No plan is open.' }],
    ['text that is not JSON', 'Aborted(OOM)', { ok: false, error: "The core's answer to todayKey is not JSON." }],
    ['a bare number', '42', { ok: false, error: "The core's answer to todayKey is not a record." }],
    ['ok without a value', '{"ok":true}', { ok: false, error: "The core's answer to todayKey has neither a value nor an error." }],
    ['a failure without a sentence', '{"ok":false}', { ok: false, error: "The core's answer to todayKey has neither a value nor an error." }],
  ])('reads an answer holding %s', (_, answer, result) => {
    expect(callModule(answering(answer), 'todayKey', {})).toEqual(result);
  });

  it('turns a core that stops mid-answer into an error value', () => {
    const crashing: CoreModule = {
      handle: () => {
        throw new WebAssembly.RuntimeError('unreachable');
      },
    };
    expect(callModule(crashing, 'todayKey', {})).toEqual({
      ok: false,
      error: 'The core stopped while answering todayKey: unreachable.',
    });
  });
});
