// A link field of the plan, drawn as a link only when the core says its
// address may open (http, https or mailto); any other text, a javascript: or
// data: address among them, is shown as the plain text it is.
import type { ComponentChildren } from 'preact';
import { useMemo } from 'preact/hooks';
import { useApp } from '../app/app-context';

type Props = {
  /** The link field as the plan holds it. */
  link: string;
  /** What the link reads as; the address itself when absent. */
  children?: ComponentChildren;
  class?: string;
};

export function PlanLink({ link, children, class: className }: Props) {
  const { core } = useApp();
  const href = useMemo(() => {
    const answer = core.call('clickableLink', { link });
    return answer.ok ? answer.value : null;
  }, [core, link]);
  const label = children ?? link;
  if (href === null) {
    return (
      <span class={className} data-plan-link="text">
        {label}
      </span>
    );
  }
  // A page of the web opens in the browser, never in place of the app.
  return (
    <a class={className} href={href} target="_blank" rel="noopener noreferrer" data-plan-link="link">
      {label}
    </a>
  );
}
