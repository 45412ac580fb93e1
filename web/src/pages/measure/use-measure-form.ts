// What the measure form shows for a draft, asked of the core again only when
// the draft or the end date says something new. A caller that already has
// the answer (the goal card's view holds one per row) passes it instead.
import { useMemo } from 'preact/hooks';
import { useApp } from '../../app/app-context';
import type { DateKey, MeasureDraft, MeasureFormFacts } from '../../core/protocol';

const unknown: MeasureFormFacts = { problems: {}, problemCount: 0, face: null, zeroLimit: false, readsAs: null };

export function useMeasureFormFacts(draft: MeasureDraft, endDate: DateKey | undefined, given?: MeasureFormFacts): MeasureFormFacts {
  const { core } = useApp();
  const asked = JSON.stringify([draft, endDate]);
  return useMemo(() => {
    if (given) return given;
    const answer = core.call('measureForm', endDate ? { draft, endDate } : { draft });
    return answer.ok ? answer.value : unknown;
  }, [core, asked, given]);
}
