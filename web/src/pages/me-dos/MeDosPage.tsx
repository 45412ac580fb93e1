// The Me Dos page: To Do for Me ranked by the core, Done, and This week, on
// the desk and the phone. The page keeps only what it shows (the view, the
// Show choice, the filter, and the rows ticked a moment ago); the core's
// `meDos` view says what is in each list and in which order.
import { Plus } from 'lucide-preact';
import { useCallback, useState } from 'preact/hooks';
import { useApp } from '../../app/app-context';
import { usePageView } from '../../app/use-page-view';
import { ViewError } from '../../app/ViewError';
import { SegmentedControl } from '../../controls/SegmentedControl';
import type { DateKey, MeDoPanel, ScorecardId } from '../../core/protocol';
import { phoneQuery, useMediaQuery } from '../../theme/use-media-query';
import { FilterChips } from './FilterChips';
import { MeDoRows } from './MeDoRows';
import { ThisWeek } from './ThisWeek';
import { useTickedPlaces } from './ticked-places';
import './me-dos.css';

type DeskView = 'list' | 'week';
type Show = 'todo' | 'done';
type PhoneView = Show | 'week';

export function MeDosPage() {
  const { store } = useApp();
  const phone = useMediaQuery(phoneQuery, false);
  const [deskView, setDeskView] = useState<DeskView>('list');
  const [deskShow, setDeskShow] = useState<Show>('todo');
  const [phoneView, setPhoneView] = useState<PhoneView>('todo');
  const [filter, setFilter] = useState<ScorecardId | null>(null);
  const { ticked, remember, forget } = useTickedPlaces();
  const page = usePageView('meDos', { filter, ticked: [...ticked] });

  const toggle = useCallback(
    (meDoId: string, place?: number) => {
      const becomesDone = !store.getState().data.meDos.find((meDo) => meDo.id === meDoId)?.done;
      if (!store.toggleMeDo(meDoId).ok) return;
      if (becomesDone) {
        store.toast('Done. 2 points', 'good');
        if (place !== undefined) remember(meDoId, place);
      } else {
        forget(meDoId);
      }
    },
    [store, remember, forget],
  );
  const edit = useCallback((meDoId: string) => store.openMeDoForm({ id: meDoId }), [store]);
  const add = useCallback(() => store.openMeDoForm(), [store]);
  const toggleAction = useCallback((actionId: string, day: DateKey) => void store.toggleActionDone(actionId, day), [store]);

  if (!page.ok) return <ViewError what="Me Dos" error={page.error} />;
  const view = page.value;
  const shown: PhoneView = phone ? phoneView : deskView === 'week' ? 'week' : deskShow;
  const chipsShown = view.any || (shown === 'week' && view.hasWeekActions);
  const chips = chipsShown && (
    <FilterChips chips={shown === 'done' ? view.done.chips : view.toDo.chips} onChoose={setFilter} />
  );

  const body =
    shown === 'week' ? (
      view.week.empty ? (
        <EmptyState onAdd={add} />
      ) : (
        <ThisWeek week={view.week} onToggle={toggle} onEdit={edit} onToggleAction={toggleAction} />
      )
    ) : !view.any ? (
      <EmptyState onAdd={add} />
    ) : shown === 'done' ? (
      <Panel
        title="Done"
        note="Most recent first"
        panel={view.done}
        compact={phone}
        onToggle={(id) => toggle(id)}
        onEdit={edit}
      />
    ) : (
      <Panel
        title="To Do for Me"
        note="In order of due date, priority, and whether it helps a goal that is behind"
        panel={view.toDo}
        compact={phone}
        onToggle={toggle}
        onEdit={edit}
        onShowAll={() => setFilter(null)}
      />
    );

  if (phone) {
    return (
      <div class="page medos medos--phone">
        <h1 class="visually-hidden">Me Dos</h1>
        <SegmentedControl<PhoneView>
          label="Show"
          value={phoneView}
          options={[
            { value: 'todo', label: view.showToDo },
            { value: 'done', label: view.showDone },
            { value: 'week', label: 'This week' },
          ]}
          onChange={setPhoneView}
        />
        {chips}
        {view.any && (
          <button type="button" class="button medos-soft medos-add-wide" onClick={add}>
            <Plus size={16} aria-hidden="true" /> Add a Me Do
          </button>
        )}
        {body}
      </div>
    );
  }
  return (
    <div class="page medos">
      <header class="medos-head">
        <div>
          <h1>Me Dos</h1>
          <p class="quiet">To-dos with a reason. Each one knows why it matters and which side of your life it serves.</p>
        </div>
        <button type="button" class="button button--primary" onClick={add}>
          <Plus size={16} aria-hidden="true" /> Add a Me Do
        </button>
      </header>
      <div class="medos-toolbar">
        <SegmentedControl<DeskView>
          label="View"
          value={deskView}
          options={[
            { value: 'list', label: 'To Do for Me' },
            { value: 'week', label: 'This week' },
          ]}
          onChange={setDeskView}
        />
        {deskView === 'list' && view.any && (
          <SegmentedControl<Show>
            label="Show"
            value={deskShow}
            options={[
              { value: 'todo', label: view.showToDo },
              { value: 'done', label: view.showDone },
            ]}
            onChange={setDeskShow}
          />
        )}
      </div>
      {chips}
      {body}
    </div>
  );
}

type PanelProps = {
  title: string;
  note: string;
  panel: MeDoPanel;
  compact: boolean;
  onToggle: (meDoId: string, place: number) => void;
  onEdit: (meDoId: string) => void;
  onShowAll?: () => void;
};

function Panel({ title, note, panel, compact, onToggle, onEdit, onShowAll }: PanelProps) {
  return (
    <section class="tile medos-panel" aria-labelledby="medos-panel-title">
      <header class="medos-tile__head">
        <h2 id="medos-panel-title">{title}</h2>
        <p class="quiet">{note}</p>
      </header>
      {panel.rows.length > 0 ? (
        <MeDoRows rows={panel.rows} compact={compact} onToggle={onToggle} onEdit={onEdit} />
      ) : (
        <div class="medos-none">
          <p>{panel.empty}</p>
          {panel.showAll && onShowAll && (
            <button type="button" class="button medos-soft" onClick={onShowAll}>
              Show all
            </button>
          )}
        </div>
      )}
    </section>
  );
}

function EmptyState({ onAdd }: { onAdd: () => void }) {
  return (
    <section class="tile medos-empty" aria-labelledby="medos-empty-title">
      <h2 id="medos-empty-title">Add your first Me Do</h2>
      <p class="quiet">A Me Do is a to-do that remembers why it matters. Start with one thing that has been on your mind.</p>
      <button type="button" class="button medos-soft" onClick={onAdd}>
        <Plus size={16} aria-hidden="true" /> Add a Me Do
      </button>
    </section>
  );
}

