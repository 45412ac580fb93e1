// Whether the plan asks for the business terms beside the everyday words.
import { useStoreState } from '../../app/app-context';

export function useBusinessTerms(): boolean {
  return useStoreState().data.settings.businessTerms;
}
