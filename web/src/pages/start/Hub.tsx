// The hub, once getting started is done: how many scorecards are set up,
// the four cards with what each holds or a way to set it up, and the About
// me pages. Every word is the core's.
import { Check, ChevronRight, Eye, Sparkles, UserRound } from 'lucide-preact';
import { useApp } from '../../app/app-context';
import { RouteLink } from '../../controls/RouteLink';
import type { ScorecardId, StartAboutView, StartCard, StartHub } from '../../core/protocol';
import { FaceBadge, Ring } from '../../displays';

type Props = {
  hub: StartHub;
  onSetUp: (id: ScorecardId) => void;
  onAbout: (view: StartAboutView) => void;
};

const aboutIcons = { reflection: Eye, profile: UserRound, personality: Sparkles } as const;

export function Hub({ hub, onSetUp, onAbout }: Props) {
  const { store } = useApp();
  const { progress } = hub;
  return (
    <div class="page start start-hub">
      <header class="start-head">
        <h1 class="page__title">{hub.heading}</h1>
        <p class="quiet">{hub.sub}</p>
      </header>
      <section class="tile start-progress" aria-label="Setup progress">
        <Ring value={progress.setUp / 4} size={64} stroke={7} label={progress.ringLabel}>
          <span aria-hidden="true">{progress.middle}</span>
        </Ring>
        <div class="start-progress__words">
          <h2 class="start-progress__title">{progress.title}</h2>
          <p class="quiet">{progress.line}</p>
        </div>
        <button type="button" class="button" onClick={() => store.navigate('home')}>
          {progress.home}
        </button>
      </section>
      <section aria-labelledby="start-cards-heading">
        <h2 id="start-cards-heading">{hub.cardsHeading}</h2>
        <div class="start-cards">
          {hub.cards.map((card) => (
            <HubCard key={card.id} card={card} onSetUp={onSetUp} />
          ))}
        </div>
      </section>
      <section aria-labelledby="start-about-heading">
        <h2 id="start-about-heading">{hub.aboutHeading}</h2>
        <ul class="start-about">
          {hub.about.map((row) => {
            const Icon = aboutIcons[row.view];
            return (
              <li key={row.view}>
                <button type="button" class="start-about__row" onClick={() => onAbout(row.view)}>
                  <Icon size={20} aria-hidden="true" />
                  <span class="start-about__words">
                    <strong>{row.title}</strong>
                    <span class="quiet">{row.line}</span>
                  </span>
                  <ChevronRight size={18} aria-hidden="true" />
                </button>
              </li>
            );
          })}
        </ul>
      </section>
    </div>
  );
}

function HubCard({ card, onSetUp }: { card: StartCard; onSetUp: (id: ScorecardId) => void }) {
  return (
    <article class="tile start-card" data-sc={card.id} aria-labelledby={`start-card-${card.id}`}>
      <h3 id={`start-card-${card.id}`} class="start-card__name">
        {card.name}
      </h3>
      <p class="quiet">{card.question}</p>
      <span class={`start-chip${card.setUp ? ' start-chip--ready' : ''}`}>
        {card.setUp && <Check size={14} aria-hidden="true" />}
        {card.chip}
      </span>
      {card.setUp ? (
        <>
          <div class="start-card__score">
            <FaceBadge score={card.reading?.view.score ?? null} />
            <span>{card.counts}</span>
          </div>
          <div class="start-card__buttons">
            <RouteLink route={{ name: 'scorecard', id: card.id }} class="button">
              {card.open}
            </RouteLink>
            <RouteLink route={{ name: 'newGoal', id: card.id }} class="button button--quiet" aria-label={card.addGoalLabel}>
              {card.addGoal}
            </RouteLink>
          </div>
        </>
      ) : (
        <>
          <p>{card.about}</p>
          <div class="start-card__buttons">
            <button
              type="button"
              class={`button${card.primary ? ' button--primary' : ' button--soft'}`}
              onClick={() => onSetUp(card.id)}
            >
              {card.setUpButton}
            </button>
          </div>
        </>
      )}
    </article>
  );
}
