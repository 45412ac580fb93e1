// The library dialog: the ready-made goals of one scorecard, narrowed by
// area and by a search; pressing one fills the card with it.
import { useId, useMemo, useState } from 'preact/hooks';
import { useApp } from '../../app/app-context';
import type { ResolvedScorecard, ScorecardId } from '../../core/protocol';
import { Dialog } from '../../frame/Dialog';

type Props = {
  scorecards: readonly ResolvedScorecard[];
  /** The card's scorecard, where the dialog starts. */
  start: ScorecardId;
  onPick: (libraryId: string) => void;
  onClose: () => void;
};

export function LibraryDialog({ scorecards, start, onPick, onClose }: Props) {
  const { core } = useApp();
  const id = useId();
  const [scorecardId, setScorecardId] = useState<ScorecardId>(start);
  const [area, setArea] = useState<string | null>(null);
  const [query, setQuery] = useState('');
  const list = useMemo(
    () => core.call('libraryList', area === null ? { query, scorecardId } : { query, scorecardId, area }),
    [core, query, scorecardId, area],
  );
  const chosen = scorecards.find((card) => card.id === scorecardId);
  const nameOf = (card: ScorecardId) => scorecards.find((s) => s.id === card)?.name ?? card;
  const choose = (card: ScorecardId) => {
    setScorecardId(card);
    setArea(null);
  };
  const total = list.ok ? list.value.total : 56;

  return (
    <Dialog
      wide
      title="Pick from the library"
      sub={`${total} ready-made goals. Pick one as a starting point, then change any word or number.`}
      onClose={onClose}
      class="library-dialog"
    >
      <div class="library-dialog__tools">
        <div class="chip-row" role="group" aria-label="Scorecard">
          {scorecards.map((card) => (
            <button
              key={card.id}
              type="button"
              class="chip chip--scorecard"
              data-sc={card.id}
              aria-pressed={card.id === scorecardId ? 'true' : 'false'}
              onClick={() => choose(card.id)}
            >
              {card.name}
            </button>
          ))}
        </div>
        <label class="new-goal__small-label" for={`${id}-search`}>
          Search the library
        </label>
        <input
          id={`${id}-search`}
          class="new-goal__input"
          type="search"
          placeholder="Search, like sleep or saving"
          value={query}
          onInput={(event) => setQuery(event.currentTarget.value)}
        />
        <div class="chip-row" role="group" aria-label="Area" data-sc={scorecardId}>
          <button type="button" class="chip" aria-pressed={area === null ? 'true' : 'false'} onClick={() => setArea(null)}>
            All areas
          </button>
          {(chosen?.areas ?? []).map((name) => (
            <button key={name} type="button" class="chip" aria-pressed={area === name ? 'true' : 'false'} onClick={() => setArea(name)}>
              {name}
            </button>
          ))}
        </div>
      </div>
      {!list.ok ? (
        <p class="field-problem">{list.error}</p>
      ) : list.value.rows.length > 0 ? (
        <ul class="library-dialog__rows" aria-label={`Library goals in ${nameOf(scorecardId)}`}>
          {list.value.rows.map((row) => (
            <li key={row.id}>
              <button type="button" class="library-dialog__row" onClick={() => onPick(row.id)}>
                <span class="library-dialog__main">
                  <strong class="library-dialog__name">{row.name}</strong>
                  <span class="library-dialog__want">{row.want}</span>
                </span>
                <span class="library-dialog__side">
                  <span>{row.target}</span>
                  <span class="library-dialog__area">{row.area}</span>
                </span>
              </button>
            </li>
          ))}
        </ul>
      ) : (
        <div class="library-dialog__none" role="status">
          <p class="library-dialog__none-title">No match in {nameOf(scorecardId)}</p>
          {list.value.elsewhere.length > 0 ? (
            <>
              <p>The same search finds goals in another scorecard.</p>
              <div class="chip-row">
                {list.value.elsewhere.map((other) => (
                  <button key={other.scorecardId} type="button" class="chip chip--scorecard" data-sc={other.scorecardId} onClick={() => choose(other.scorecardId)}>
                    {nameOf(other.scorecardId)}: {other.count}
                  </button>
                ))}
              </div>
            </>
          ) : (
            <p>Try a shorter word, or close this and say your goal in a sentence instead.</p>
          )}
        </div>
      )}
    </Dialog>
  );
}
