// The SMART report of the card, redrawn on every change: five marks, each
// met or not, with the core's sentence for each.
import { Check } from 'lucide-preact';
import { memo } from 'preact/compat';
import { TermLabel } from '../../controls/TermLabel';
import type { SmartReport } from '../../core/protocol';

export const SmartPanel = memo(function SmartPanel({ report }: { report: SmartReport }) {
  return (
    <section class="smart" aria-labelledby="smart-title">
      <div class="smart__head">
        <h2 id="smart-title" class="smart__title">
          <TermLabel term="smart" explain />
        </h2>
        <span class="smart__score" aria-live="polite">
          {report.score} of 5
        </span>
      </div>
      <p class="smart__summary">{report.summary}</p>
      <ol class="smart__lines">
        {report.lines.map((line) => (
          <li key={line.letter} class={`smart__line${line.ok ? ' smart__line--ok' : ''}`}>
            <span class="smart__mark" aria-hidden="true">
              {line.ok && <Check size={14} stroke-width={3} />}
            </span>
            <span class="smart__letter" aria-hidden="true">
              {line.word.charAt(0)}
            </span>
            <span class="smart__text">
              <strong>{line.word}</strong>
              <span class="visually-hidden">{line.ok ? ', yes: ' : ', not yet: '}</span>
              <span aria-hidden="true"> </span>
              {line.text}
            </span>
          </li>
        ))}
      </ol>
    </section>
  );
});
