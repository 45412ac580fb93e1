// The vocabulary from the core, read once per core and shared by every label:
// it is the same for every plan, so a page of many labels asks for it once.
import { useApp } from '../app/app-context';
import type { CoreAccess } from '../app/start';
import type { Vocabulary, VocabularyTerm } from '../core/protocol';

const empty: Vocabulary = { terms: [], kinds: [], rhythms: [], periods: [], ratings: [] };
const read = new WeakMap<CoreAccess, Vocabulary>();

export function vocabularyOf(core: CoreAccess): Vocabulary {
  let vocabulary = read.get(core);
  if (!vocabulary) {
    const answer = core.call('vocabulary', {});
    // A failed answer is not kept, so the next label asks again.
    if (!answer.ok) return empty;
    vocabulary = answer.value;
    read.set(core, vocabulary);
  }
  return vocabulary;
}

export function useVocabulary(): Vocabulary {
  return vocabularyOf(useApp().core);
}

export function useTerm(key: string): VocabularyTerm | undefined {
  return useVocabulary().terms.find((term) => term.key === key);
}
