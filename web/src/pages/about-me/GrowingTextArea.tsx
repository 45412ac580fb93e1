// A text area of two rows that grows with what is written in it: after each
// change its height becomes its content's height plus 2 pixels (the border).
//
// Props: `value`, `onText(text)` on every change; `id`, `labelledBy` or
// `ariaLabel`, `placeholder`, `maxLength`, `describedBy` as on a textarea.
import { useLayoutEffect, useRef } from 'preact/hooks';

type Props = {
  id?: string;
  labelledBy?: string;
  ariaLabel?: string;
  value: string;
  placeholder?: string;
  maxLength?: number;
  describedBy?: string;
  onText: (text: string) => void;
};

export function GrowingTextArea({ id, labelledBy, ariaLabel, value, placeholder, maxLength, describedBy, onText }: Props) {
  const area = useRef<HTMLTextAreaElement>(null);
  useLayoutEffect(() => {
    const el = area.current;
    if (!el) return;
    el.style.height = 'auto';
    el.style.height = `${el.scrollHeight + 2}px`;
  }, [value]);
  return (
    <textarea
      ref={area}
      id={id}
      class="am-text"
      rows={2}
      value={value}
      placeholder={placeholder}
      maxLength={maxLength}
      aria-labelledby={labelledBy}
      aria-label={ariaLabel}
      aria-describedby={describedBy}
      onInput={(event) => onText(event.currentTarget.value)}
    />
  );
}
