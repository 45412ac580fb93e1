// Group plans: they need an account, which this copy of Lumaro does not have.
import { Logo } from '../../controls/Logo';
import './kinfold.css';

export function KinfoldPage({ title }: { title: string }) {
  return (
    <div class="page kinfold">
      <h1 class="page__title">{title}</h1>
      <section class="tile kinfold__tile">
        <Logo mark="group" look="auto" size={96} title="" />
        <div class="kinfold__words">
          <h2 class="kinfold__lead">Group plans need an account</h2>
          <p class="quiet">
            A Kinfold is a plan that two or more people keep together. This copy of Lumaro keeps your own plan on this
            device and has no account, so there are no group plans here. Everything else works as usual.
          </p>
        </div>
      </section>
    </div>
  );
}
