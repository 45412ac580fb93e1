// The displays ask the core for their words and face rules. Inside the app
// they use the app's core; drawn on their own (tests, other hosts) they use
// the page's started core. A core that cannot answer leaves them without
// words (null), never broken.
import { useContext, useMemo } from 'preact/hooks';
import { AppContext } from '../app/app-context';
import { call } from '../core/core';
import type { ArgsOf, DisplayCommands, ValueOf } from '../core/protocol';

export type DisplayCommand = keyof DisplayCommands;

export function useDisplayWords<C extends DisplayCommand>(command: C, args: ArgsOf<C>): ValueOf<C> | null {
  const services = useContext(AppContext);
  const core = services?.core;
  // Callers build new argument objects on every draw; compare them by value.
  const key = JSON.stringify(args);
  return useMemo(() => {
    const answer = core ? core.call(command, args) : call(command, args);
    return answer.ok ? answer.value : null;
  }, [core, command, key]);
}

/** The theme colour of a face. */
export function faceColour(face: string | null | undefined): string {
  return `var(--face-${face ?? 'none'})`;
}
