// The frame of an About me page opened from the hub or the profile: a quiet
// way back, the heading and its line, the section, and a foot that says
// answers are saved as they are given.
import type { ComponentChildren } from 'preact';
import { useEffect, useRef } from 'preact/hooks';
import { ArrowLeft, Check } from 'lucide-preact';
import { scrollToTop, showAnchor } from './scroll-focus';

type Props = {
  heading: string;
  sub: string;
  backLabel: string;
  onBack: () => void;
  anchor?: string;
  children: ComponentChildren;
};

export function SubPage({ heading, sub, backLabel, onBack, anchor, children }: Props) {
  const title = useRef<HTMLHeadingElement>(null);
  useEffect(() => {
    if (anchor) showAnchor(anchor);
    else {
      scrollToTop();
      title.current?.focus({ preventScroll: true });
    }
  }, [anchor, heading]);
  return (
    <div class="page start start-sub">
      <div class="start-sub__back">
        <button type="button" class="button button--quiet" onClick={onBack}>
          <ArrowLeft size={16} aria-hidden="true" /> {backLabel}
        </button>
      </div>
      <header class="start-head">
        <h1 class="page__title" ref={title} tabIndex={-1}>
          {heading}
        </h1>
        <p class="quiet">{sub}</p>
      </header>
      <div class="start-sub__content">{children}</div>
      <div class="start-foot" role="group" aria-label="Page controls">
        <span class="quiet start-foot__saved">
          <Check size={16} aria-hidden="true" /> Saved as you go
        </span>
        <button type="button" class="button button--primary" onClick={onBack}>
          Done
        </button>
      </div>
    </div>
  );
}
