// The vocabulary from the core, read once per core.
import { useMemo } from 'preact/hooks';
import { useApp } from '../app/app-context';
import type { Vocabulary, VocabularyTerm } from '../core/protocol';

const empty: Vocabulary = { terms: [], kinds: [], rhythms: [], periods: [], ratings: [] };

export function useVocabulary(): Vocabulary {
  const { core } = useApp();
  return useMemo(() => {
    const answer = core.call('vocabulary', {});
    return answer.ok ? answer.value : empty;
  }, [core]);
}

export function useTerm(key: string): VocabularyTerm | undefined {
  return useVocabulary().terms.find((term) => term.key === key);
}
