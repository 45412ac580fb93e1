// Shown under something a person wrote that speaks of harming themselves:
// where to turn, now. It changes nothing in the plan.
import { HeartHandshake } from 'lucide-preact';

export function SupportCard() {
  return (
    <div class="support-card" role="note">
      <HeartHandshake size={22} aria-hidden="true" class="support-card__icon" />
      <div class="support-card__words">
        <p>
          <strong>You do not have to carry this alone.</strong>{' '}
          If you are thinking about harming yourself, please reach out to someone you trust or a crisis line now. In
          the United States you can call or text 988 to reach the Suicide and Crisis Lifeline at any hour. If you are
          in immediate danger, call your local emergency number.
        </p>
        <p class="support-card__small">Lumaro is a planning tool. It is not a substitute for care from a person.</p>
      </div>
    </div>
  );
}
