// The About me pages the hub and the profile open, and the steps and
// anchors the profile's edit buttons lead to.
import type { ScorecardId, StartAboutView, StartStepName } from '../../core/protocol';
import type { ProfileEditKey } from '../about-me/MyProfile';

export type From = 'hub' | 'profile';

/** What the page shows once getting started is done (in memory only). */
export type HubState =
  | { kind: 'hub' }
  | { kind: 'setup'; scorecardId: ScorecardId }
  | { kind: 'reflection'; from: From; anchor?: string }
  | { kind: 'knowme'; from: From; anchor?: string; deeper: boolean }
  | { kind: 'profile' }
  | { kind: 'personality' };

export type SubPageWords = { heading: string; sub: string };

export const subPageWords: Record<'reflection' | 'knowme' | 'profile' | 'personality', SubPageWords> = {
  reflection: {
    heading: 'For My Eyes Only',
    sub: 'Your private reflection, your goal lines, and your mission and vision. Change anything, any time.',
  },
  knowme: {
    heading: 'Get to know me',
    sub: 'Your answers for the scorecards you have set up, plus your style. Update them whenever life shifts.',
  },
  profile: {
    heading: 'My profile',
    sub: 'What you have told Lumaro so far, on one page. Change anything that no longer sounds like you.',
  },
  personality: {
    heading: 'Want to go deeper?',
    sub: 'An optional look at five broad sides of you. It only tunes the suggestions Lumaro makes.',
  },
};

/** The things the profile may send the person back to edit. */
/** What My profile's edit buttons name: the section decides the keys. */
export type ProfileKey = ProfileEditKey;

export const profileAnchors: Record<ProfileKey, { step: StartStepName; anchor: string }> = {
  name: { step: 'reflection', anchor: 'start-name' },
  mission: { step: 'reflection', anchor: 'start-mission' },
  vision: { step: 'reflection', anchor: 'start-vision' },
  goals: { step: 'reflection', anchor: 'start-goals' },
  focus: { step: 'knowme', anchor: 'start-statements' },
  style: { step: 'knowme', anchor: 'start-style' },
  deeper: { step: 'knowme', anchor: 'start-deeper' },
};

/** The hub's About me row opens its page, from the hub. */
export function aboutState(view: StartAboutView): HubState {
  if (view === 'reflection') return { kind: 'reflection', from: 'hub' };
  return { kind: view };
}

/** Where an edit button of the profile page leads. */
export function profileEdit(key: ProfileKey): HubState {
  const { step, anchor } = profileAnchors[key];
  return step === 'reflection'
    ? { kind: 'reflection', from: 'profile', anchor }
    : { kind: 'knowme', from: 'profile', anchor, deeper: key === 'deeper' };
}
