// The notices above the page: what needs the user's attention about keeping
// the plan, each with the one button that helps.
import type { NoticeKind } from '../core/protocol';
import type { BootState } from '../storage/boot-state';
import type { Saving } from '../storage/saving';
import type { PageStore } from './start';

type NoticeText = { role: 'alert' | 'status'; tone: 'alert' | 'status' | 'notice'; lead: string; rest: string; button: string };

const texts: Record<NoticeKind, NoticeText> = {
  notKept: {
    role: 'alert',
    tone: 'alert',
    lead: 'This browser would not keep your plan.',
    rest: ' Its storage may be full or set to block saved data. Save a copy as a file so nothing is lost.',
    button: 'Export everything (JSON)',
  },
  setAside: {
    role: 'status',
    tone: 'status',
    lead: 'A plan in this browser could not be opened by this version of Lumaro.',
    rest: ' It was set aside untouched.',
    button: 'Save it as a file',
  },
  backToMine: {
    role: 'status',
    tone: 'notice',
    lead: 'You are looking at the example plan.',
    rest: ' Your own plan is still saved.',
    button: 'Back to my plan',
  },
  example: {
    role: 'status',
    tone: 'notice',
    lead: 'This is an example plan.',
    rest: ' Jordan is made up. Look around, then make it yours.',
    button: 'Start my own plan',
  },
};

type Props = { boot: BootState; isSample: boolean; routeName: string; store: PageStore; saving: Saving };

export function Notices({ boot, isSample, routeName, store, saving }: Props) {
  const shown = saving.notices({
    localOk: boot.localOk,
    setAside: boot.setAside,
    hasSavedPlan: boot.hasSavedPlan,
    isSample,
    routeName,
  });
  if (shown.length === 0) return null;

  const actions: Record<NoticeKind, () => void> = {
    notKept: () => void saving.exportPlanFile(store.getState().data, 'lumaro-plan.json'),
    setAside: () => void saving.saveSetAside(),
    backToMine: () => {
      if (saving.backToStoredPlan()) store.navigate('home');
      else store.toast('Your saved plan could not be reached just now');
    },
    example: () => store.navigate('start'),
  };

  return (
    <div class="notices">
      {shown.map((kind) => {
        const text = texts[kind];
        return (
          <div key={kind} class={`notice notice--${text.tone}`} role={text.role} data-notice={kind}>
            <NoticeIcon tone={text.tone} />
            <p class="notice__text">
              <strong>{text.lead}</strong>
              {text.rest}
            </p>
            <button type="button" class="button notice__button" onClick={actions[kind]}>
              {text.button}
            </button>
          </div>
        );
      })}
    </div>
  );
}

function NoticeIcon({ tone }: { tone: NoticeText['tone'] }) {
  return (
    <svg class="notice__icon" viewBox="0 0 20 20" width="20" height="20" aria-hidden="true" focusable="false">
      <circle cx="10" cy="10" r="8.5" fill="none" stroke="currentColor" stroke-width="1.5" />
      {tone === 'alert' ? (
        <path d="M10 5.5v5.5M10 13.6v.9" stroke="currentColor" stroke-width="1.8" stroke-linecap="round" />
      ) : (
        <path d="M10 9v5M10 6v.9" stroke="currentColor" stroke-width="1.8" stroke-linecap="round" />
      )}
    </svg>
  );
}
