// The phone form's own cards: how the plan stands, what to check in now, and
// the four scorecards as small cards.
import { ArrowRight, ChevronRight } from 'lucide-preact';
import type { HomeScorecard, HomeView } from '../../core/protocol';
import { ChangeLine, Gauge, ViewFace } from '../../displays';
import { DueCheckIns } from './DueCheckIns';
import { Habits } from './Habits';
import { StreakLine } from './MeInAction';

// The tile is named by its words (a label would hide the words shown):
// "How am I doing: 72%, Good. Open Reports"; the rest is seen, not spoken.
export function StandingTile({ home, onOpen }: { home: HomeView; onOpen: () => void }) {
  const { reading } = home.plan;
  return (
    <button type="button" class="home-card home-standing" onClick={onOpen}>
      <span aria-hidden="true">
        <Gauge score={reading.view.score} provisional={reading.provisional} width={128} label="Overall" />
      </span>
      <span class="home-standing__words">
        <span class={`home-big-score${reading.provisional ? ' is-soft' : ''}`} data-testid="plan-score">
          <span class="visually-hidden">How am I doing: </span>
          {reading.scoreText}
          {reading.provisional && <span aria-hidden="true"> so far</span>}
        </span>
        <span class="home-face-line">
          <span aria-hidden="true">
            <ViewFace view={reading.view} size={22} />
          </span>
          <span class="visually-hidden">, </span>
          <span class="home-face-word" data-testid="plan-word">{reading.word}</span>
          <span class="visually-hidden">. Open Reports</span>
        </span>
        <span aria-hidden="true">
          <ChangeLine view={reading.view} />
        </span>
        <span class="home-small" aria-hidden="true">
          {reading.sentence}
        </span>
      </span>
      <ChevronRight size={20} aria-hidden="true" />
    </button>
  );
}

type CheckInNowProps = {
  home: HomeView;
  onCheckIn: (measureId?: string) => void;
};

export function CheckInNow({ home, onCheckIn }: CheckInNowProps) {
  const { due, habits } = home.inAction;
  return (
    <section class="home-card" aria-labelledby="home-now-title">
      <header class="home-card__head">
        <h2 id="home-now-title">
          Check in now {due.length > 0 && <span class="home-count">{due.length}</span>}
        </h2>
      </header>
      {due.length === 0 ? (
        <p class="home-face-line">
          <ViewFace view={home.plan.reading.view} size={22} />
          <span>You are all checked in for today.</span>
        </p>
      ) : (
        <DueCheckIns due={due} limit={4} allFrom={2} onCheckIn={onCheckIn} />
      )}
      <StreakLine inAction={home.inAction} withGoal={false} />
      <Habits habits={habits} compact onToggle={() => undefined} />
    </section>
  );
}

type ScorecardsProps = { home: HomeView; onOpen: (card: HomeScorecard) => void; onPlans: () => void; onProposals: () => void };

export function SmallScorecards({ home, onOpen, onPlans, onProposals }: ScorecardsProps) {
  return (
    <section class="home-card" aria-labelledby="home-small-cards-title">
      <header class="home-card__head">
        <h2 id="home-small-cards-title">My four scorecards</h2>
        <button type="button" class="home-quiet-button" onClick={onPlans}>
          Lumaro
        </button>
      </header>
      <div class="home-small-cards">
        {home.scorecards.map((card) => (
          <button
            key={card.id}
            type="button"
            class="home-small-card"
            style={{ '--tile-hue': `var(--hue-${card.hue}, var(--brand))` }}
            data-scorecard={card.id}
            onClick={() => onOpen(card)}
          >
            <span class="home-tile__name">{card.name}</span>
            {card.empty ? (
              <span class="home-tile__setup">Set up</span>
            ) : (
              // Spoken "{name}: {score}, {face word}"; the face and the change are seen.
              <span class="home-small-card__body">
                <span class={`home-tile__score${card.reading.provisional ? ' is-soft' : ''}`} data-testid="scorecard-score">
                  <span class="visually-hidden">: </span>
                  {card.reading.scoreText}
                  <span class="visually-hidden">, {card.reading.word}</span>
                </span>
                <span aria-hidden="true">
                  <ViewFace view={card.reading.view} size={22} />
                  <ChangeLine view={card.reading.view} />
                </span>
              </span>
            )}
          </button>
        ))}
      </div>
      {home.balance.apart && home.balance.line && (
        <div class="home-balance-line is-soft">
          <p>{home.balance.line}</p>
          <button type="button" class="home-quiet-button" onClick={onProposals}>
            See what Ovrin proposes <ArrowRight size={16} aria-hidden="true" />
          </button>
        </div>
      )}
    </section>
  );
}
