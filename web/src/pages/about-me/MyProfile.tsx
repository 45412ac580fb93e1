// My profile: everything the About me sections hold, reflected back on one
// page, with an optional photo. The words come from the core's view
// `myProfile`; the photo is made on this device (profile-photo.ts) and saved
// with the plan.
//
// Props:
// - `onEdit(key)`: an edit button was pressed; `key` is one of `name`,
//   `mission`, `vision`, `goals`, `focus`, `style`, `deeper`, and the host
//   decides where that leads.
import { Camera, Pencil } from 'lucide-preact';
import type { ComponentChildren } from 'preact';
import { useId, useRef, useState } from 'preact/hooks';
import { useApp } from '../../app/app-context';
import { usePageView } from '../../app/use-page-view';
import { ViewError } from '../../app/ViewError';
import { TermLabel } from '../../controls/TermLabel';
import type { ProfileView } from '../../core/protocol';
import { makeProfilePhoto } from './profile-photo';
import './about-me.css';

export type ProfileEditKey = 'name' | 'mission' | 'vision' | 'goals' | 'focus' | 'style' | 'deeper';
export type MyProfileProps = { onEdit: (key: ProfileEditKey) => void };

export function MyProfile({ onEdit }: MyProfileProps) {
  const answer = usePageView('myProfile', {});
  if (!answer.ok) return <ViewError what="My profile" error={answer.error} />;
  const view = answer.value;
  return (
    <div class="am am-profile">
      <ProfileHead view={view} onEdit={onEdit} />
      <div class="am-blocks">
        <Block title={<TermLabel term="mission" />} editName="Edit my mission" onEdit={() => onEdit('mission')}>
          {view.mission ? <blockquote class="am-quote">{view.mission}</blockquote> : <p class="quiet">{view.missionEmpty}</p>}
        </Block>
        <Block title={<TermLabel term="vision" />} editName="Edit my vision" onEdit={() => onEdit('vision')}>
          {view.vision ? <blockquote class="am-quote">{view.vision}</blockquote> : <p class="quiet">{view.visionEmpty}</p>}
        </Block>
        <Block title="Focus on Me" editName="Edit my answers for Focus on Me" onEdit={() => onEdit('focus')}>
          {view.focus.length > 0 && (
            <ul class="chip-row am-focus">
              {view.focus.map((tag) => (
                <li key={tag.tag} class="chip am-chip--strong">
                  {tag.words}
                </li>
              ))}
            </ul>
          )}
          <p class="quiet">{view.focusNote}</p>
        </Block>
        <Block title="Goals on my mind" editName="Edit my goal lines" onEdit={() => onEdit('goals')}>
          {view.shortLines.length === 0 && view.longLines.length === 0 && <p class="quiet">{view.goalsEmpty}</p>}
          <LineList label="In the next few months" lines={view.shortLines} />
          <LineList label="In the next few years" lines={view.longLines} />
        </Block>
        {view.traits.length > 0 && (
          <Block title="What I notice about myself" editName="Edit my answers to the deeper questions" onEdit={() => onEdit('deeper')} wide>
            <ul class="am-bullets">
              {view.traits.map((trait) => (
                <li key={trait.name}>
                  <strong>{trait.name}.</strong> {trait.sentence}
                </li>
              ))}
            </ul>
          </Block>
        )}
      </div>
    </div>
  );
}

function ProfileHead({ view, onEdit }: { view: ProfileView; onEdit: (key: ProfileEditKey) => void }) {
  const { store } = useApp();
  const [reading, setReading] = useState(false);
  const chooser = useRef<HTMLInputElement>(null);
  const chooserId = useId();
  const choose = async (input: HTMLInputElement) => {
    const file = input.files?.[0];
    // Cleared at once, so choosing the same file again is a change too.
    input.value = '';
    if (!file) return;
    setReading(true);
    const photo = await makeProfilePhoto(file);
    setReading(false);
    if (photo) store.setProfile({ photo });
    else store.toast('That file could not be read as a picture. Try a JPEG or PNG.');
  };
  return (
    <section class="tile am-tile am-head" aria-label="About me">
      <div class="am-avatar">
        {view.photo ? <img src={view.photo} alt={view.photoAlt} /> : <span aria-hidden="true">{view.letter}</span>}
      </div>
      <div class="am-head__words">
        <h2>{view.heading}</h2>
        <p class={view.styleAnswered ? '' : 'quiet'}>{view.styleLine}</p>
        <div class="am-head__buttons">
          <input
            ref={chooser}
            id={chooserId}
            type="file"
            accept="image/*"
            class="visually-hidden"
            tabIndex={-1}
            aria-hidden="true"
            onChange={(event) => void choose(event.currentTarget)}
          />
          <button type="button" class="button button--small" disabled={reading} onClick={() => chooser.current?.click()}>
            <Camera size={16} aria-hidden="true" />
            {reading ? 'Adding photo...' : view.photoButton}
          </button>
          {view.photo && (
            <button type="button" class="button button--small button--quiet" onClick={() => store.setProfile({ photo: null })}>
              Remove photo
            </button>
          )}
          <button type="button" class="button button--small button--quiet" onClick={() => onEdit('name')}>
            <Pencil size={16} aria-hidden="true" />
            Edit name
          </button>
          <button type="button" class="button button--small button--quiet" onClick={() => onEdit('style')}>
            <Pencil size={16} aria-hidden="true" />
            Edit style
          </button>
        </div>
        <p class="am-tiny quiet">A photo is optional. It is shrunk on this device and saved with your plan.</p>
      </div>
    </section>
  );
}

function Block({
  title,
  editName,
  onEdit,
  wide = false,
  children,
}: {
  title: ComponentChildren;
  editName: string;
  onEdit: () => void;
  wide?: boolean;
  children: ComponentChildren;
}) {
  const headingId = useId();
  return (
    <section class={`tile am-tile am-block${wide ? ' am-block--wide' : ''}`} aria-labelledby={headingId}>
      <div class="am-tile__head">
        <h3 id={headingId}>{title}</h3>
        <button type="button" class="button button--small button--quiet" aria-label={editName} onClick={onEdit}>
          <Pencil size={16} aria-hidden="true" />
          Edit
        </button>
      </div>
      {children}
    </section>
  );
}

function LineList({ label, lines }: { label: string; lines: string[] }) {
  if (lines.length === 0) return null;
  return (
    <div class="am-linelist">
      <p class="am-small quiet">{label}</p>
      <ul class="am-bullets">
        {lines.map((line, i) => (
          <li key={i}>{line}</li>
        ))}
      </ul>
    </div>
  );
}
