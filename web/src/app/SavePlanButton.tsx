// Saves the plan as a file and says, politely, how it went.
import { useState } from 'preact/hooks';
import type { Plan } from '../core/protocol';
import { saveFile } from '../platform/save-file';

const messages = { saved: 'Saved.', unavailable: 'Could not save the file.' } as const;

export function SavePlanButton({ plan }: { plan: Plan }) {
  const [saving, setSaving] = useState(false);
  const [message, setMessage] = useState('');

  async function save() {
    setSaving(true);
    setMessage('');
    const outcome = await saveFile('lumaro-plan.json', JSON.stringify(plan, null, 2), 'application/json');
    setMessage(messages[outcome]);
    setSaving(false);
  }

  return (
    <div class="save-plan">
      <button type="button" class="button" onClick={save} disabled={saving}>
        Save a copy of this plan
      </button>
      <p class="save-plan__status" role="status" aria-live="polite">
        {message}
      </p>
    </div>
  );
}
