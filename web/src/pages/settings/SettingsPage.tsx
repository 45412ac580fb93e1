// Settings: words and looks, the person's data, where the plan is kept, the
// apps, the points and the version. The desk shows Words first with the
// whole dictionary; the phone starts with where the plan is kept and folds
// what is long.
import { usePageView } from '../../app/use-page-view';
import { ViewError } from '../../app/ViewError';
import { phoneQuery, useMediaQuery } from '../../theme/use-media-query';
import { AboutSection } from './AboutSection';
import { Appearance } from './Appearance';
import { AppsAndDevices } from './AppsAndDevices';
import { MyData } from './MyData';
import { MyScorecards } from './MyScorecards';
import { PointsSection } from './PointsSection';
import { WherePlanKept } from './WherePlanKept';
import { WordsSection } from './WordsSection';
import { whereRunning } from './where';
import './settings.css';

export function SettingsPage() {
  const phone = useMediaQuery(phoneQuery, false);
  const settings = usePageView('settings', { compact: phone });
  if (!settings.ok) return <ViewError what="Settings" error={settings.error} />;
  const view = settings.value;
  const where = whereRunning();
  return (
    <div class="page settings-page">
      {phone ? (
        <>
          <h1 class="visually-hidden">Settings</h1>
          <WherePlanKept where={where} />
          <MyScorecards view={view} compact />
          <Appearance />
          <MyData />
          <AppsAndDevices where={where} />
          <PointsSection points={view.points} />
          <WordsSection compact />
          <AboutSection />
        </>
      ) : (
        <>
          <header class="settings-page__head">
            <h1 class="page__title">Settings</h1>
            <p class="quiet">The words Lumaro uses, how it looks, and your data.</p>
          </header>
          <WordsSection compact={false} />
          <MyScorecards view={view} compact={false} />
          <Appearance />
          <MyData />
          <WherePlanKept where={where} />
          <AppsAndDevices where={where} />
          <PointsSection points={view.points} />
          <AboutSection />
        </>
      )}
    </div>
  );
}
