// The vocabulary from the core. It is fixed content, the same for every
// plan, so it is asked once per core and shared by every label: a page of
// many TermLabels costs one answer, not one each.
import { useApp } from '../app/app-context';
import type { Vocabulary, VocabularyTerm } from '../core/protocol';
import type { CoreAccess } from '../app/start';

const empty: Vocabulary = { terms: [], kinds: [], rhythms: [], periods: [], ratings: [] };

const answers = new WeakMap<object, { vocabulary: Vocabulary; byKey: Map<string, VocabularyTerm> }>();

function vocabularyOf(core: CoreAccess) {
  let kept = answers.get(core);
  if (!kept) {
    const answer = core.call('vocabulary', {});
    const vocabulary = answer.ok ? answer.value : empty;
    kept = { vocabulary, byKey: new Map(vocabulary.terms.map((term) => [term.key, term])) };
    // A failed answer is not kept, so a core that recovers is asked again.
    if (answer.ok) answers.set(core, kept);
  }
  return kept;
}

export function useVocabulary(): Vocabulary {
  return vocabularyOf(useApp().core).vocabulary;
}

export function useTerm(key: string): VocabularyTerm | undefined {
  return vocabularyOf(useApp().core).byKey.get(key);
}
