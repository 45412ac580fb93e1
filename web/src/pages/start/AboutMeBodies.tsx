// The About me sections as the flows and the sub-pages place them.
import type { ScorecardId } from '../../core/protocol';
import { DeeperStatements } from '../about-me/DeeperStatements';
import { ForMyEyesOnly } from '../about-me/ForMyEyesOnly';
import { GetToKnowMe } from '../about-me/GetToKnowMe';
import { MyProfile } from '../about-me/MyProfile';
import type { ProfileKey } from './sub-pages';

/** In a flow: the name error and "Skip for now"; as a sub-page, neither. */
export function ReflectionBody({ nameError, onSkip }: { nameError: boolean; onSkip?: () => void }) {
  return <ForMyEyesOnly nameError={nameError} onSkip={onSkip} />;
}

export function KnowMeBody({ scorecards, style, deeper }: { scorecards: readonly ScorecardId[]; style: boolean; deeper: boolean }) {
  return <GetToKnowMe scorecards={scorecards} showStyle={style} deeperOpen={deeper} />;
}

export function ProfileBody({ onEdit }: { onEdit: (key: ProfileKey) => void }) {
  return <MyProfile onEdit={onEdit} />;
}

export function PersonalityBody() {
  return <DeeperStatements />;
}
