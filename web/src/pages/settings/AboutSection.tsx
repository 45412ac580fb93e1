// About: the logo, the name and the version.
import { Logo } from '../../controls/Logo';
import { Section } from './Section';

export const version = '0.1.0';

export function AboutSection() {
  return (
    <Section id="about" title="About">
      <div class="about">
        <Logo look="auto" size={44} title="" />
        <div>
          <p class="data-row__title">Lumaro</p>
          <p class="quiet">Version {version}</p>
        </div>
      </div>
      <p class="quiet">Lumaro supports habits and planning. It does not give medical, financial or legal advice.</p>
    </Section>
  );
}
