// Getting Started: the core's `gettingStarted` view says which form the
// page takes. The example plan shows the Welcome; a plan of one's own not
// yet started shows the first-run flow; after that the hub, which opens the
// setup flows and the About me pages (what it shows is kept here, in memory).
import { useEffect, useState } from 'preact/hooks';
import { useApp } from '../../app/app-context';
import { usePageView } from '../../app/use-page-view';
import { ViewError } from '../../app/ViewError';
import type { StartView } from '../../core/protocol';
import { DeeperStatements } from '../about-me/DeeperStatements';
import { ForMyEyesOnly } from '../about-me/ForMyEyesOnly';
import { GetToKnowMe } from '../about-me/GetToKnowMe';
import { MyProfile } from '../about-me/MyProfile';
import { Hub } from './Hub';
import { scrollToTop } from './scroll-focus';
import { StartFlow } from './StartFlow';
import { SubPage } from './SubPage';
import { aboutState, profileEdit, subPageWords, type HubState } from './sub-pages';
import { Welcome } from './Welcome';
import './start.css';

export function StartPage({ routeId }: { routeId?: string }) {
  const { store } = useApp();
  const view = usePageView('gettingStarted', { routeId: routeId ?? null });
  if (!view.ok) return <ViewError what="Getting Started" error={view.error} />;
  const start = view.value;
  if (start.form === 'welcome' && start.welcome) return <Welcome welcome={start.welcome} />;
  // A new plan (a new creation time) starts its flow afresh.
  if (start.form === 'flow')
    return <StartFlow key={start.planKey} scorecardId="healthy" first onLeave={() => store.navigate('home')} />;
  return <HubHost key={start.planKey} start={start} />;
}

function HubHost({ start }: { start: StartView }) {
  const [state, setState] = useState<HubState>(() =>
    start.opening ? { kind: 'setup', scorecardId: start.opening } : { kind: 'hub' },
  );
  useEffect(() => {
    if (state.kind === 'hub') scrollToTop();
  }, [state.kind]);

  const toHub = () => setState({ kind: 'hub' });
  switch (state.kind) {
    case 'hub':
      return start.hub ? (
        <Hub hub={start.hub} onSetUp={(id) => setState({ kind: 'setup', scorecardId: id })} onAbout={(v) => setState(aboutState(v))} />
      ) : null;
    case 'setup':
      return <StartFlow key={state.scorecardId} scorecardId={state.scorecardId} first={false} onLeave={toHub} />;
    case 'reflection':
    case 'knowme': {
      const back = state.from === 'profile' ? () => setState({ kind: 'profile' }) : toHub;
      return (
        <SubPage
          {...subPageWords[state.kind]}
          backLabel={state.from === 'profile' ? 'Back to my profile' : 'Back to Getting Started'}
          onBack={back}
          anchor={state.anchor}
        >
          {state.kind === 'reflection' ? (
            <ForMyEyesOnly />
          ) : (
            <GetToKnowMe scorecards={start.knowMe} showStyle deeperOpen={state.deeper} />
          )}
        </SubPage>
      );
    }
    case 'profile':
      return (
        <SubPage {...subPageWords.profile} backLabel="Back to Getting Started" onBack={toHub}>
          <MyProfile onEdit={(key) => setState(profileEdit(key))} />
        </SubPage>
      );
    case 'personality':
      return (
        <SubPage {...subPageWords.personality} backLabel="Back to Getting Started" onBack={toHub}>
          <div class="tile start-padded">
            <DeeperStatements />
          </div>
        </SubPage>
      );
  }
}
