// Words: the business-terms switch, a preview of three labels, and the
// dictionary of every everyday word beside its business term. The compact
// form folds the dictionary away until asked.
import { useId, useState } from 'preact/hooks';
import { useApp, useStoreSelect } from '../../app/app-context';
import { TermLabel } from '../../controls/TermLabel';
import { useVocabulary } from '../../controls/use-vocabulary';
import { Section } from './Section';

const previewTerms = ['goal', 'measure', 'action'] as const;

export function WordsSection({ compact }: { compact: boolean }) {
  const { store } = useApp();
  const businessTerms = useStoreSelect((state) => state.data.settings.businessTerms);
  const { terms } = useVocabulary();
  const [unfolded, setUnfolded] = useState(false);
  const switchNote = useId();
  const dictionaryId = useId();
  const shown = !compact || unfolded;
  return (
    <Section
      id="words"
      anchor="words"
      title="Words"
      intro="Lumaro is a balanced scorecard in everyday words. Every word below has one classic business term behind it."
    >
      <div class="words-switch">
        <div class="words-switch__words">
          <p class="data-row__title" id={`${switchNote}-label`}>
            Show business terms
          </p>
          <p class="quiet" id={switchNote}>
            Adds the classic term beside each everyday word, across the whole app.
          </p>
        </div>
        <button
          type="button"
          role="switch"
          class="switch"
          aria-checked={businessTerms ? 'true' : 'false'}
          aria-labelledby={`${switchNote}-label`}
          aria-describedby={switchNote}
          onClick={() => store.setSettings({ businessTerms: !businessTerms })}
        >
          <span class="switch__track" aria-hidden="true">
            <span class="switch__thumb" />
          </span>
          <span class="switch__state">{businessTerms ? 'On' : 'Off'}</span>
        </button>
      </div>
      <div class="words-preview">
        <span class="quiet">{businessTerms ? 'Now showing both:' : 'Now showing everyday words:'}</span>
        <ul class="chip-row words-preview__chips">
          {previewTerms.map((term) => (
            <li key={term} class="chip">
              <TermLabel term={term} />
            </li>
          ))}
        </ul>
      </div>
      {compact && (
        <button
          type="button"
          class="button button--small words-fold"
          aria-expanded={unfolded ? 'true' : 'false'}
          aria-controls={dictionaryId}
          onClick={() => setUnfolded(!unfolded)}
        >
          {unfolded ? 'Hide the words' : `See all ${terms.length} words`}
        </button>
      )}
      <div id={dictionaryId} hidden={!shown}>
        {shown && (
          <table class={`dictionary${compact ? ' dictionary--cards' : ''}`}>
            <caption class="visually-hidden">
              The Lumaro dictionary: each everyday word, its business term, what it means and an example
            </caption>
            <thead>
              <tr>
                <th scope="col">Everyday word</th>
                <th scope="col">Business term</th>
                <th scope="col">What it means</th>
                <th scope="col">Example</th>
              </tr>
            </thead>
            <tbody>
              {terms.map((term) => (
                <tr key={term.key}>
                  <th scope="row">{term.everyday}</th>
                  <td data-label="Business term">{term.business}</td>
                  <td data-label="What it means">{term.explain}</td>
                  <td data-label="Example">{term.example}</td>
                </tr>
              ))}
            </tbody>
          </table>
        )}
      </div>
    </Section>
  );
}
