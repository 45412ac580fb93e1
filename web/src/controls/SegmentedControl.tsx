// A row of buttons for one choice; the current one is shown pressed.
type Option<V extends string> = { value: V; label: string };
type Props<V extends string> = { value: V; options: readonly Option<V>[]; onChange: (value: V) => void; label: string };

export function SegmentedControl<V extends string>({ value, options, onChange, label }: Props<V>) {
  return (
    <div class="segmented" role="group" aria-label={label}>
      {options.map((option) => (
        <button
          key={option.value}
          type="button"
          class="segmented__option"
          aria-pressed={option.value === value ? 'true' : 'false'}
          onClick={() => onChange(option.value)}
        >
          {option.label}
        </button>
      ))}
    </div>
  );
}
