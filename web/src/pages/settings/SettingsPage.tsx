// Settings. For now it holds the part about the person's data (exports,
// import, the example plan, a clean start); its other sections come with
// their own work.
import { phoneQuery, useMediaQuery } from '../../theme/use-media-query';
import { MyData } from './MyData';
import './settings.css';

export function SettingsPage() {
  const phone = useMediaQuery(phoneQuery, false);
  return (
    <div class="page settings-page">
      {phone ? (
        <h1 class="visually-hidden">Settings</h1>
      ) : (
        <header class="settings-page__head">
          <h1 class="page__title">Settings</h1>
          <p class="quiet">The words Lumaro uses, how it looks, and your data.</p>
        </header>
      )}
      <MyData />
    </div>
  );
}
