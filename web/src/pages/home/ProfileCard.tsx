// The person behind the plan: photo or initial, name, points and mission.
import { memo } from 'preact/compat';
import { Logo } from '../../app/Logo';
import { TermLabel } from '../../controls/TermLabel';
import type { HomeView } from '../../core/protocol';

type Props = { profile: HomeView['profile']; onAddMission: () => void };

/** Drawn again only when its section of Home's answer changes. */
export const ProfileCard = memo(function ProfileCard({ profile, onAddMission }: Props) {
  return (
    <section class="home-card home-profile" aria-labelledby="home-profile-title">
      {/* Named by a heading, so the mission's heading below sits under one. */}
      <h2 id="home-profile-title" class="visually-hidden">
        My profile
      </h2>
      <div class="home-profile__who">
        {profile.photo ? (
          <img class="home-avatar" src={profile.photo} alt="" width={56} height={56} />
        ) : (
          <span class="home-avatar" aria-hidden="true">
            {profile.initial}
          </span>
        )}
        <div>
          <p class="home-profile__name">{profile.name}</p>
          <p class="home-small" data-testid="points">
            {profile.points}
          </p>
        </div>
        <Logo size={40} title="" />
      </div>
      {profile.mission ? (
        <div class="home-profile__mission">
          <h3 class="home-sub">
            <TermLabel term="mission" />
          </h3>
          <p class="home-clamp" title={profile.mission}>
            {profile.mission}
          </p>
        </div>
      ) : (
        <button type="button" class="home-quiet-button" onClick={onAddMission}>
          Add your mission
        </button>
      )}
    </section>
  );
});
