// One scorecard as the person makes it theirs: its name, its question, its
// areas and its colour, and the way back to the built-in one. Whether an
// area may be added or removed is the core's answer.
import { Check, Plus, X } from 'lucide-preact';
import { useId, useState } from 'preact/hooks';
import { useApp } from '../../app/app-context';
import type { Hue, SettingsScorecard, SettingsView } from '../../core/protocol';
import { ScorecardText } from './ScorecardText';

const areaLength = 20;

type Props = { card: SettingsScorecard; hues: SettingsView['hues'] };

export function ScorecardEditor({ card, hues }: Props) {
  const { core, store } = useApp();
  const [area, setArea] = useState('');
  const ids = useId();
  const save = (changes: { name?: string; question?: string; areas?: string[]; hue?: Hue }) => {
    const saved = store.setScorecard(card.id, changes);
    if (!saved.ok) store.toast(saved.error);
  };
  const editAreas = (edit: { add: string } | { remove: string }) => {
    const answer = core.call('scorecardAreas', { scorecardId: card.id, ...edit });
    if (!answer.ok) {
      store.toast(answer.error);
      return false;
    }
    if (answer.value === null) return false;
    if ('refusal' in answer.value) {
      store.toast(answer.value.refusal);
      return false;
    }
    save({ areas: answer.value.areas });
    return true;
  };
  const headingId = `${ids}-heading`;
  return (
    <li class="scorecard-editor" data-sc={card.id}>
      <div class="scorecard-editor__head">
        <h3 id={headingId}>{card.name}</h3>
        {card.custom && <span class="chip scorecard-editor__yours">Yours</span>}
      </div>
      <ScorecardText
        label="Name"
        value={card.name}
        builtIn={card.builtInName}
        maxLength={24}
        hint={card.nameHint}
        onSave={(name) => save({ name })}
      />
      <ScorecardText
        label="The question it answers"
        value={card.question}
        builtIn={card.builtInQuestion}
        maxLength={80}
        onSave={(question) => save({ question })}
      />
      <div class="scorecard-editor__areas" role="group" aria-labelledby={`${ids}-areas`}>
        <p class="scorecard-editor__label" id={`${ids}-areas`}>
          Areas inside it
        </p>
        <ul class="chip-row">
          {card.areas.map((name) => (
            <li key={name} class="chip scorecard-editor__area">
              {name}
              <button
                type="button"
                class="scorecard-editor__remove"
                aria-label={`Remove the area ${name}`}
                onClick={() => editAreas({ remove: name })}
              >
                <X size={14} aria-hidden="true" />
              </button>
            </li>
          ))}
        </ul>
        <form
          class="scorecard-editor__add"
          onSubmit={(event) => {
            event.preventDefault();
            if (editAreas({ add: area })) setArea('');
          }}
        >
          <label for={`${ids}-new`} class="visually-hidden">
            New area
          </label>
          <input
            id={`${ids}-new`}
            type="text"
            placeholder="Add an area"
            maxLength={areaLength}
            value={area}
            onInput={(event) => setArea(event.currentTarget.value)}
          />
          <button type="submit" class="button button--small" disabled={area.trim() === ''}>
            <Plus size={16} aria-hidden="true" /> Add
          </button>
        </form>
      </div>
      <fieldset class="scorecard-editor__hues">
        <legend class="scorecard-editor__label">Color</legend>
        <div class="hue-choices">
          {hues.map(({ hue, word }) => (
            <label key={hue} class="hue-choice" data-hue={hue}>
              <input
                type="radio"
                name={`${ids}-hue`}
                value={hue}
                checked={card.hue === hue}
                onChange={() => save({ hue })}
                class="visually-hidden"
              />
              <span class="hue-choice__swatch" aria-hidden="true" style={{ background: `var(--hue-${hue})` }}>
                {card.hue === hue && <Check size={14} />}
              </span>
              {word}
            </label>
          ))}
        </div>
      </fieldset>
      {card.custom && (
        <button
          type="button"
          class="button button--small scorecard-editor__back"
          onClick={() => save({ name: card.builtInName, question: card.builtInQuestion, areas: card.builtInAreas, hue: card.builtInHue })}
        >
          {card.backLabel}
        </button>
      )}
    </li>
  );
}
