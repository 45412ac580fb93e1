// One save of a file at a time: while one runs, another press does nothing.
// The result says where the file went, or gives its text to copy by hand.
import { useRef, useState } from 'preact/hooks';
import { saveFile, type SaveOutcome } from '../../platform/save-file';

export type SaveResult = { outcome: SaveOutcome; name: string; text: string };

export function useFileSave() {
  const running = useRef(false);
  const [saving, setSaving] = useState(false);
  const [result, setResult] = useState<SaveResult | null>(null);

  /** Saves the text `make` gives; a text that cannot be made is no save at all. */
  const save = async (name: string, type: string, make: () => string | null) => {
    if (running.current) return;
    running.current = true;
    setSaving(true);
    try {
      const text = make();
      if (text === null) return;
      const outcome = await saveFile(name, text, type);
      setResult({ outcome, name, text });
    } finally {
      running.current = false;
      setSaving(false);
    }
  };
  return { saving, result, save };
}
