// Whether the plan asks for the business terms beside the everyday words.
import { useStoreSelect } from '../../app/app-context';

export function useBusinessTerms(): boolean {
  return useStoreSelect((state) => state.data.settings.businessTerms);
}
