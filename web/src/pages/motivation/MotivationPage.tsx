// Motivation: the reasons behind the plan in one place. The mission and
// vision, the goals that had a hard stretch with their why, every active
// goal's why by scorecard, and keepsakes. Every text is edited in place and
// saved through the store; what is shown comes from the core
// (core/views/motivation.h).
import { useApp } from '../../app/app-context';
import { usePageView } from '../../app/use-page-view';
import { ViewError } from '../../app/ViewError';
import { TermLabel } from '../../controls/TermLabel';
import type { MotivationView } from '../../core/protocol';
import { EditableText } from './EditableText';
import { HardStretch } from './HardStretch';
import { Keepsakes } from './Keepsakes';
import { MyWhys } from './MyWhys';
import './motivation.css';

export function MotivationPage({ title }: { title: string }) {
  const answer = usePageView('motivation', {});
  if (!answer.ok) return <ViewError what="Motivation" error={answer.error} />;
  const view = answer.value;
  return (
    <div class="mo">
      <header class="mo-head">
        <h1>{title}</h1>
        <p class="mo-muted">The reasons behind your plan, kept where you can find them.</p>
      </header>
      <MissionTile view={view} />
      {view.hardStretch.length > 0 && <HardStretch goals={view.hardStretch} />}
      <MyWhys view={view} />
      <Keepsakes keepsakes={view.keepsakes} />
    </div>
  );
}

function MissionTile({ view }: { view: MotivationView }) {
  const { store } = useApp();
  const save = (field: 'mission' | 'vision', text: string, toast: string) => {
    if (store.setProfile({ [field]: text }).ok) store.toast(toast, 'good');
  };
  return (
    <section class="mo-brand" aria-label="My mission and vision">
      <div class="mo-brand__item">
        <h2>
          <TermLabel term="mission" explain />
        </h2>
        <EditableText
          value={view.mission.value}
          label="My Mission"
          placeholder="What are you here to do?"
          addLabel="Add my mission"
          emptyHint={view.mission.hint}
          saveLabel="Save my mission"
          examples={view.mission.examples}
          big
          onSave={(text) => save('mission', text, 'Mission saved')}
        />
      </div>
      <div class="mo-brand__item">
        <h2>
          <TermLabel term="vision" explain />
        </h2>
        <EditableText
          value={view.vision.value}
          label="My Vision"
          placeholder="What does the life you are working toward look like?"
          addLabel="Add my vision"
          emptyHint={view.vision.hint}
          saveLabel="Save my vision"
          examples={view.vision.examples}
          big
          onSave={(text) => save('vision', text, 'Vision saved')}
        />
      </div>
    </section>
  );
}
