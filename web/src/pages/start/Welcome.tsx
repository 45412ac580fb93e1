// The Welcome: the example plan is on screen, and this invites the person to
// start a plan of their own. Its words are the core's.
import { ArrowRight, Clock } from 'lucide-preact';
import { useApp } from '../../app/app-context';
import { Face } from '../../app/Face';
import { Logo } from '../../controls/Logo';
import type { StartWelcome } from '../../core/protocol';
import { scrollToTop } from './scroll-focus';

const faces = ['slipping', 'soso', 'good', 'great'] as const;

export function Welcome({ welcome }: { welcome: StartWelcome }) {
  const { store } = useApp();
  const startOwn = () => {
    const started = store.startFresh();
    if (!started.ok) {
      store.toast(started.error);
      return;
    }
    scrollToTop();
  };
  return (
    <div class="page start start-welcome">
      <section class="tile start-hero" aria-labelledby="start-welcome-heading">
        <div class="start-hero__mark" aria-hidden="true">
          <Logo size={56} title="" />
          <span class="start-hero__faces">
            {faces.map((face) => (
              <Face key={face} face={face} size={22} title="" />
            ))}
          </span>
        </div>
        <h1 id="start-welcome-heading" class="page__title">
          {welcome.heading}
        </h1>
        <p class="start-lead">{welcome.lead}</p>
        <div class="start-hero__buttons">
          <button type="button" class="button button--primary start-hero__start" onClick={startOwn}>
            {welcome.start} <ArrowRight size={18} aria-hidden="true" />
          </button>
          <button type="button" class="button" onClick={() => store.navigate('home')}>
            {welcome.explore}
          </button>
        </div>
        <p class="quiet start-hero__time">
          <Clock size={16} aria-hidden="true" /> {welcome.time}
        </p>
        <p class="quiet">{welcome.example}</p>
      </section>
      <section class="tile start-steps" aria-labelledby="start-steps-heading">
        <h2 id="start-steps-heading">{welcome.stepsHeading}</h2>
        <ol class="start-steps__list">
          {welcome.steps.map((step, i) => (
            <li key={step.name} class="start-steps__row">
              <span class="start-steps__number" aria-hidden="true">
                {i + 1}
              </span>
              <span>
                <strong>{step.name}</strong>
                <span class="start-steps__line">{step.line}</span>
              </span>
            </li>
          ))}
        </ol>
        <p>
          <strong>{welcome.firstScorecard}</strong>
          {welcome.others}
        </p>
        <ul class="start-tags" aria-label={welcome.scorecardsLabel}>
          {welcome.scorecards.map((card) => (
            <li key={card.id} class="start-tag" data-sc={card.id}>
              {card.name}
            </li>
          ))}
        </ul>
      </section>
    </div>
  );
}
