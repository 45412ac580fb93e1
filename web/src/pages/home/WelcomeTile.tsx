// Shown in place of the gauge until the plan has an active goal.
import { Logo } from '../../app/Logo';

export function WelcomeTile({ small = false, onStart }: { small?: boolean; onStart: () => void }) {
  return (
    <section class="home-card home-welcome" aria-labelledby="home-welcome-title">
      <Logo size={small ? 56 : 88} title="" />
      <h2 id="home-welcome-title">Your whole life on one screen</h2>
      <p>
        Plan across four scorecards, give each goal a way to know how it is going, check in with one tap, and see
        whether you are in balance.
      </p>
      <button type="button" class="home-button is-large" onClick={onStart}>
        Get started
      </button>
    </section>
  );
}
