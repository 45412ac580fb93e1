// The deeper statements: twenty about five broad sides of a person, each
// answered 1 to 5 on an agree scale, and what they say so far. The answers,
// where each shows on the scale, the stored answer of each stop and every
// reading come from the core's view `deeperStatements`.
//
// Props: none. Shown inside Get to know me's disclosure and alone on the
// "Want to go deeper?" sub-page.
import { useId } from 'preact/hooks';
import { useApp } from '../../app/app-context';
import { usePageView } from '../../app/use-page-view';
import { ViewError } from '../../app/ViewError';
import { AgreeScale, agreeValues } from '../../controls/AgreeScale';
import type { DeeperView } from '../../core/protocol';
import './about-me.css';

const ends = ['Not like me', 'A lot like me'] as const;

export function DeeperStatements() {
  const { store } = useApp();
  const answer = usePageView('deeperStatements', {});
  if (!answer.ok) return <ViewError what="The deeper statements" error={answer.error} />;
  const view = answer.value;
  const store1to5 = (stop: number) => view.answerOfStop[agreeValues.indexOf(stop as (typeof agreeValues)[number])];
  return (
    <div class="am am-deeper-panel">
      <p>Tap how much each statement sounds like you. There are no right answers, and you can stop at any point.</p>
      <p class="am-small quiet">
        This is a way to notice your own patterns, not a test and not a diagnosis. Lumaro only uses it to tune
        suggestions, such as solo or social activities and morning or evening timing.
      </p>
      <p class="am-tiny quiet">{view.sourceNote}</p>
      <p class="chip am-count" aria-live="polite">
        {view.count}
      </p>
      {view.items.map((item) => (
        <div key={item.id} class="am-field">
          <p class="am-label" aria-hidden="true">
            {item.text}
          </p>
          <AgreeScale
            label={item.text}
            ends={ends}
            value={item.scale}
            onChange={(stop) => {
              const stored = store1to5(stop);
              if (stored !== undefined) store.setPersonality(item.id, stored);
            }}
          />
        </div>
      ))}
      <Noticed view={view} />
    </div>
  );
}

function Noticed({ view }: { view: DeeperView }) {
  const headingId = useId();
  return (
    <section class="am-noticed" aria-labelledby={headingId} aria-live="polite">
      <h3 id={headingId}>What I notice about myself</h3>
      {!view.anyLevel && <p class="quiet">Your five traits appear here as you answer. Each one needs its four statements.</p>}
      <ul class="am-traits">
        {view.traits.map((trait) => (
          <li key={trait.key} class={`am-trait${trait.level ? '' : ' am-trait--waiting'}`}>
            <strong>{trait.name}</strong>
            {trait.level && trait.place !== null ? (
              <>
                <div class="am-bar" role="img" aria-label={trait.described}>
                  <span class="am-bar__marker" style={{ left: `${trait.place}%` }} />
                </div>
                <div class="am-poles" aria-hidden="true">
                  <span>{trait.ends[0]}</span>
                  <span>{trait.ends[1]}</span>
                </div>
                <p>{trait.sentence}</p>
              </>
            ) : (
              <p class="quiet">{trait.waiting}</p>
            )}
          </li>
        ))}
      </ul>
    </section>
  );
}
