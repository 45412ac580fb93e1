/**
 * The measure form: the fields of one way to know as it is being typed.
 *
 *   <MeasureForm value={draft} onChange={setDraft} showErrors={tried} endDate={goal.endDate} />
 *
 * Props:
 * - `value`: the MeasureDraft (numbers as typed text).
 * - `onChange`: called with the whole changed draft on every edit.
 * - `showErrors` (optional): marks the fields with a problem and says what is
 *   missing; off until the first save that failed.
 * - `endDate` (optional): the goal's end date, for "Done by Mar 3".
 * - `lockKind` (optional): a stored measure keeps its kind and role; they show as chips.
 * - `facts` (optional): the core's answer for this draft when the caller has it.
 *
 * Every rule (problems, the change of kind, the face a target picks, how the
 * target reads) is the core's; the form lays out fields.
 */
import type { JSX } from 'preact';
import { useId } from 'preact/hooks';
import { useApp, useStoreSelect } from '../../app/app-context';
import { FacePicker } from '../../controls/FacePicker';
import { SegmentedControl } from '../../controls/SegmentedControl';
import { TermLabel } from '../../controls/TermLabel';
import { useVocabulary } from '../../controls/use-vocabulary';
import type { DateKey, MeasureDraft, MeasureFormFacts, MeasureKind, MeasurePeriod, MeasureRole } from '../../core/protocol';
import { measureExamples } from './measure-examples';
import { useMeasureFormFacts } from './use-measure-form';
import './measure.css';

export type MeasureFormProps = {
  value: MeasureDraft;
  onChange: (draft: MeasureDraft) => void;
  showErrors?: boolean;
  endDate?: DateKey;
  lockKind?: boolean;
  facts?: MeasureFormFacts;
};

type Field = 'label' | 'unit' | 'target' | 'start';

const periodOptions: { value: MeasurePeriod; label: string }[] = [
  { value: 'day', label: 'per day' },
  { value: 'week', label: 'per week' },
];

export function MeasureForm({ value, onChange, showErrors = false, endDate, lockKind = false, facts: given }: MeasureFormProps) {
  const { core } = useApp();
  const vocabulary = useVocabulary();
  const businessTerms = useStoreSelect((state) => state.data.settings.businessTerms);
  const facts = useMeasureFormFacts(value, endDate, given);
  const id = useId();
  const example = measureExamples[value.kind];
  const info = vocabulary.kinds.find((kind) => kind.kind === value.kind);
  const shown = showErrors ? facts.problems : {};

  const set = (changes: Partial<MeasureDraft>) => onChange({ ...value, ...changes });
  const changeKind = (kind: MeasureKind) => {
    const answer = core.call('withKind', { draft: value, kind });
    if (answer.ok) onChange(answer.value);
  };

  const fieldId = (field: Field) => `${id}-${field}`;
  const problemId = (field: Field) => `${id}-${field}-problem`;
  // A field with a problem is marked invalid, shows no example and is tied to its message.
  const marks = (field: Field, placeholder: string) =>
    shown[field]
      ? { 'aria-invalid': 'true' as const, 'aria-describedby': problemId(field) }
      : { placeholder: placeholder === '' ? undefined : placeholder };
  const textField = (field: 'label' | 'unit', props: JSX.IntrinsicElements['input']) => (
    <input
      id={fieldId(field)}
      class={`measure-form__input measure-form__input--${field}`}
      type="text"
      value={value[field]}
      onInput={(event) => set({ [field]: event.currentTarget.value })}
      {...marks(field, example[field])}
      {...props}
    />
  );
  const numberField = (field: 'target' | 'start', announced: string) => (
    <input
      id={fieldId(field)}
      class="measure-form__input measure-form__input--number"
      type="text"
      inputMode="decimal"
      autoComplete="off"
      aria-label={announced}
      value={value[field]}
      onInput={(event) => set({ [field]: event.currentTarget.value })}
      {...marks(field, example[field])}
    />
  );
  const unitField = () => textField('unit', { maxLength: 20, 'aria-label': 'Unit', autoCapitalize: 'none' });
  const periodField = () => (
    <SegmentedControl label="Count it per day or per week" value={value.period} options={periodOptions} onChange={(period) => set({ period })} />
  );
  const problem = (field: Field) =>
    shown[field] ? (
      <p id={problemId(field)} class="field-problem">
        {shown[field]}
      </p>
    ) : null;

  const roleWords = (role: MeasureRole) => {
    const term = vocabulary.terms.find((t) => t.key === (role === 'do' ? 'doing' : 'getting'));
    if (!term) return role;
    return businessTerms ? `${term.everyday} (${term.business})` : term.everyday;
  };
  const roleExplain = vocabulary.terms.find((t) => t.key === (value.role === 'do' ? 'doing' : 'getting'))?.explain;

  return (
    <div class="measure-form">
      {lockKind ? (
        <div class="measure-form__locked">
          <div class="chip-row">
            <span class="chip">{info?.name}</span>
            <span class="chip">
              <TermLabel term={value.role === 'do' ? 'doing' : 'getting'} />
            </span>
          </div>
          {info && <p class="measure-form__hint">{info.hint}</p>}
        </div>
      ) : (
        <div class="measure-form__pair">
          <div class="measure-form__field">
            <label class="measure-form__label" for={`${id}-kind`}>
              What kind of number is it?
            </label>
            <select id={`${id}-kind`} class="measure-form__select" value={value.kind} onChange={(event) => changeKind(event.currentTarget.value as MeasureKind)}>
              {vocabulary.kinds.map((kind) => (
                <option key={kind.kind} value={kind.kind}>
                  {kind.prompt}
                </option>
              ))}
            </select>
            {info && (
              <p class="measure-form__hint">
                {info.name}. {info.hint}
              </p>
            )}
          </div>
          <div class="measure-form__field">
            <span class="measure-form__label" aria-hidden="true">
              Is it effort or a result?
            </span>
            <SegmentedControl
              label="What I do or what I get"
              value={value.role}
              options={[
                { value: 'do', label: roleWords('do') },
                { value: 'get', label: roleWords('get') },
              ]}
              onChange={(role) => set({ role })}
            />
            {roleExplain && <p class="measure-form__hint">{roleExplain}</p>}
          </div>
        </div>
      )}

      <div class="measure-form__field">
        <label class="measure-form__label" for={fieldId('label')}>
          <TermLabel term="measure" />
        </label>
        {textField('label', { maxLength: 60 })}
        {problem('label')}
      </div>

      <div class="measure-form__field" role="group" aria-labelledby={`${id}-target-title`}>
        <span id={`${id}-target-title`} class="measure-form__label">
          <TermLabel term="target" />
        </span>
        <Target
          draft={value}
          facts={facts}
          numberField={numberField}
          unitField={unitField}
          periodField={periodField}
          onFace={(face) => set({ target: String(face * 20) })}
          problemId={shown.target ? problemId('target') : undefined}
        />
      </div>
      {problem('target')}
      {problem('start')}
      {problem('unit')}

      {facts.readsAs !== null && (
        <p class="measure-form__reads">
          Reads as <strong>{facts.readsAs}</strong>
        </p>
      )}
    </div>
  );
}

type TargetProps = {
  draft: MeasureDraft;
  facts: MeasureFormFacts;
  numberField: (field: 'target' | 'start', announced: string) => JSX.Element;
  unitField: () => JSX.Element;
  periodField: () => JSX.Element;
  onFace: (face: number) => void;
  problemId: string | undefined;
};

function Target({ draft, facts, numberField, unitField, periodField, onFace, problemId }: TargetProps) {
  switch (draft.kind) {
    case 'howOften':
    case 'howMuch':
      return (
        <div class="measure-form__row">
          {numberField('target', 'My target, a number')}
          {unitField()}
          {periodField()}
        </div>
      );
    case 'stayUnder':
      return (
        <>
          <div class="measure-form__row">
            <span class="measure-form__words">No more than</span>
            {numberField('target', 'The most I want to allow')}
            {unitField()}
            {periodField()}
          </div>
          {facts.zeroLimit && (
            <div class="measure-form__row">
              <span class="measure-form__words">Right now I have</span>
              {numberField('start', 'How many I have now')}
              <span class="measure-form__words">
                {draft.unit.trim() === '' ? 'of them' : draft.unit.trim()} per {draft.period}
              </span>
            </div>
          )}
        </>
      );
    case 'moveNumber':
      return (
        <div class="measure-form__row">
          <span class="measure-form__words">From</span>
          {numberField('start', 'Where the number is now')}
          <span class="measure-form__words">to</span>
          {numberField('target', 'Where I want the number to be')}
          {unitField()}
        </div>
      );
    case 'howItFeels':
      return (
        <>
          <div aria-describedby={problemId}>
            <FacePicker size={34} label="The face I am aiming for" value={facts.face} onChange={onFace} />
          </div>
          <p class="measure-form__hint">Pick the face you are aiming for. You will rate it with the same five faces at each check-in.</p>
        </>
      );
    case 'doneOrNot':
      return <p class="measure-form__hint">A one-time thing. It is done or it is not, and the date comes from Evaluate over.</p>;
  }
}
