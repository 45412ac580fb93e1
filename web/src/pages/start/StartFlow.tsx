// A Getting Started flow, the first run or one more scorecard's setup: its
// dots and heading, the step's section, and the foot. The flow holds its
// picks and place (in the store's flow memory, so leaving for another page
// resumes here); where it starts, what counts as kept, the order and every
// word come from the core's `startFlow` view.
import { useEffect, useRef, useState } from 'preact/hooks';
import { ArrowLeft, ArrowRight, Check, Rocket } from 'lucide-preact';
import { useApp } from '../../app/app-context';
import { usePageView } from '../../app/use-page-view';
import { ViewError } from '../../app/ViewError';
import { StepDots } from '../../controls/StepDots';
import type { GoalPick, GoalPicks, PickChanges, PickEdit, ScorecardId, StartFlowView } from '../../core/protocol';
import { emptyFlowEntry, type FlowEntry } from '../../store/flow-memory';
import { ForMyEyesOnly } from '../about-me/ForMyEyesOnly';
import { GetToKnowMe } from '../about-me/GetToKnowMe';
import { MyProfile } from '../about-me/MyProfile';
import { BorrowStep } from '../borrow/BorrowStep';
import { RankList } from '../borrow/RankList';
import { edited, touched, withOpen, withOrder } from './flow-entry';
import { scrollToTop, showAnchor } from './scroll-focus';
import { profileAnchors, type ProfileKey } from './sub-pages';

type Props = { scorecardId: ScorecardId; first: boolean; onLeave: () => void };

type Start = { key: string; entry: FlowEntry };

export function StartFlow({ scorecardId, first, onLeave }: Props) {
  const { core, store } = useApp();
  // Where the flow starts: its memory's entry, else the step the core picks.
  const [start] = useState<Start | null>(() => {
    const probe = core.call('startFlow', { scorecardId, first, picks: {} });
    if (!probe.ok) return null;
    const remembered = store.getState().flowMemory[probe.value.memoryKey];
    if (!remembered) return { key: probe.value.memoryKey, entry: { ...emptyFlowEntry, index: probe.value.index } };
    const resumed = core.call('startFlow', { scorecardId, first, picks: {}, remembered: remembered.index });
    return { key: probe.value.memoryKey, entry: { ...remembered, index: resumed.ok ? resumed.value.index : 0 } };
  });
  const [entry, setEntry] = useState<FlowEntry>(start?.entry ?? emptyFlowEntry);
  const [keepError, setKeepError] = useState(false);
  const [nameError, setNameError] = useState(false);
  const [deeper, setDeeper] = useState(false);
  const anchor = useRef<string | null>(null);
  const finishing = useRef(false);
  const heading = useRef<HTMLHeadingElement>(null);
  const shownIndex = useRef(entry.index);

  const view = usePageView('startFlow', {
    scorecardId,
    first,
    step: entry.index,
    picks: { ...entry.picks },
    order: [...entry.order],
    orderTouched: entry.orderTouched,
    keepError,
  });

  useEffect(() => {
    if (start && !finishing.current) store.rememberFlow(start.key, entry);
  }, [entry]);

  useEffect(() => {
    if (shownIndex.current === entry.index) return;
    shownIndex.current = entry.index;
    if (anchor.current) {
      showAnchor(anchor.current);
      anchor.current = null;
      return;
    }
    scrollToTop();
    heading.current?.focus({ preventScroll: true });
  }, [entry.index]);

  // Arriving at the borrow step with nobody opened yet opens the person the
  // core suggests.
  const firstPerson = view.ok && view.value.step === 'borrow' ? view.value.firstPerson : '';
  useEffect(() => {
    if (!firstPerson || entry.openId !== null || entry.opened.length > 0) return;
    setEntry((e) => withOpen(e, firstPerson));
  }, [firstPerson]);

  if (!start) return <ViewError what="Getting Started" error="The flow could not be started." />;
  if (!view.ok) return <ViewError what="Getting Started" error={view.error} />;
  const flow = view.value;

  const goTo = (index: number) => setEntry((e) => ({ ...e, index }));
  const indexOf = (name: string) => flow.steps.findIndex((step) => step.name === name);

  const next = () => {
    if (flow.step === 'reflection' && flow.nameMissing) {
      setNameError(true);
      showAnchor('start-name');
      return;
    }
    if (flow.step === 'borrow' && flow.ordered.length === 0) {
      setKeepError(true);
      return;
    }
    goTo(flow.index + 1);
  };

  const finish = () => {
    if (finishing.current) return;
    if (flow.ordered.length === 0) {
      setKeepError(true);
      goTo(indexOf('borrow'));
      return;
    }
    finishing.current = true;
    store.rememberFlow(start.key, null);
    const drafts = flow.ordered.map((key) => entry.picks[key]!.draft);
    const done = store.finishGettingStarted(scorecardId, drafts);
    if (!done.ok) {
      finishing.current = false;
      store.toast(done.error);
      return;
    }
    store.toast(done.value.toast, 'good');
    store.navigate('home');
  };

  const editFromProfile = (key: ProfileKey) => {
    const target = profileAnchors[key];
    if (key === 'deeper') setDeeper(true);
    const index = indexOf(target.step);
    if (index < 0) return;
    if (index === flow.index) showAnchor(target.anchor);
    else {
      anchor.current = target.anchor;
      goTo(index);
    }
  };

  const touch = (key: string, changes: PickChanges, create: GoalPick | null) => {
    setEntry((e) => touched(e, key, changes, create));
    if (changes.kept) setKeepError(false);
  };

  return (
    <div class="page start start-flow" data-sc={scorecardId}>
      <div class="start-flow__head">
        <StepDots total={flow.steps.length} current={flow.index} labels={flow.steps.map((step) => step.label)} />
        {flow.chip && <span class="start-chip start-chip--scorecard">{flow.scorecardName}</span>}
      </div>
      <header class="start-head">
        <h1 class="page__title" ref={heading} tabIndex={-1}>
          {flow.heading}
        </h1>
        <p class="quiet">{flow.sub}</p>
      </header>
      <div class="start-flow__body">
        <StepBody
          flow={flow}
          entry={entry}
          scorecardId={scorecardId}
          first={first}
          nameError={nameError}
          deeper={deeper}
          onNext={next}
          onEdit={editFromProfile}
          onTouch={touch}
          onOpen={(id) => setEntry((e) => withOpen(e, id))}
          onWriteLines={indexOf('reflection') >= 0 ? () => editFromProfile('goals') : undefined}
          onOrder={(keys) => setEntry((e) => withOrder(e, keys))}
          onEditPick={(key, edit) => setEntry((e) => edited(e, key, edit))}
          onBorrow={() => goTo(indexOf('borrow'))}
        />
      </div>
      <FlowFoot flow={flow} onBack={() => (flow.index > 0 ? goTo(flow.index - 1) : onLeave())} onNext={next} onFinish={finish} />
    </div>
  );
}

type BodyProps = {
  flow: StartFlowView;
  entry: FlowEntry;
  scorecardId: ScorecardId;
  first: boolean;
  nameError: boolean;
  deeper: boolean;
  onNext: () => void;
  onEdit: (key: ProfileKey) => void;
  onTouch: (key: string, changes: PickChanges, create: GoalPick | null) => void;
  onOpen: (id: string) => void;
  onWriteLines?: () => void;
  onOrder: (keys: string[]) => void;
  onEditPick: (key: string, edit: PickEdit) => void;
  onBorrow: () => void;
};

function StepBody(props: BodyProps) {
  const { flow, entry } = props;
  switch (flow.step) {
    case 'reflection':
      return <ForMyEyesOnly nameError={props.nameError} onSkip={props.onNext} />;
    case 'knowme':
      return <GetToKnowMe scorecards={[props.scorecardId]} showStyle={props.first} deeperOpen={props.deeper} />;
    case 'profile':
      return <MyProfile onEdit={props.onEdit} />;
    case 'borrow':
      return (
        <BorrowStep
          scorecardId={props.scorecardId}
          picks={entry.picks as GoalPicks}
          opened={[...entry.opened]}
          openId={entry.openId}
          onTouch={props.onTouch}
          onOpen={props.onOpen}
          onWriteLines={props.onWriteLines}
        />
      );
    case 'rank':
      if (flow.ordered.length === 0)
        return (
          <section class="tile start-empty" aria-labelledby="start-empty-title">
            <h2 id="start-empty-title">{flow.empty.title}</h2>
            <p class="quiet">{flow.empty.line}</p>
            <button type="button" class="button" onClick={props.onBorrow}>
              {flow.empty.button}
            </button>
          </section>
        );
      return (
        <RankList
          scorecardName={flow.scorecardName}
          picks={flow.ordered.map((key) => entry.picks[key]!)}
          freeSlots={flow.freeSlots}
          activeGoals={flow.activeAlready}
          onOrder={props.onOrder}
          onEdit={props.onEditPick}
        />
      );
  }
}

type FootProps = { flow: StartFlowView; onBack: () => void; onNext: () => void; onFinish: () => void };

function FlowFoot({ flow, onBack, onNext, onFinish }: FootProps) {
  const { status } = flow;
  return (
    <div class="start-foot" role="group" aria-label="Step controls">
      <button type="button" class="button" onClick={onBack} aria-label={flow.back === 'Back' ? undefined : flow.back}>
        <ArrowLeft size={16} aria-hidden="true" /> Back
      </button>
      <p class={`start-foot__status${status?.error ? ' start-foot__status--error' : ''}`} role="status" aria-live="polite">
        {status?.check && <Check size={16} aria-hidden="true" />}
        {status?.text}
      </p>
      {flow.skip && (
        <button type="button" class="button button--quiet" onClick={onNext}>
          {flow.skip}
        </button>
      )}
      {flow.finishes ? (
        <button type="button" class="button button--primary" onClick={onFinish}>
          <Rocket size={16} aria-hidden="true" /> {flow.next}
        </button>
      ) : (
        <button type="button" class="button button--primary" onClick={onNext}>
          {flow.next} <ArrowRight size={16} aria-hidden="true" />
        </button>
      )}
    </div>
  );
}
