// For My Eyes Only: the name, today's mood, the private reflection in its
// groups, the goal lines and the mission and vision. Every answer is written
// to the plan as it changes; what shows (answers, boxes, the support card,
// the pressed example) is the core's view `forMyEyesOnly`.
//
// Props:
// - `nameError` (boolean, default false): the flow asked to go on without a
//   name; while the trimmed name is empty the name box is marked invalid and
//   says why.
// - `onSkip` (optional): given in the first run only; shows "Skip for now".
// Anchors: `start-name`, `start-goals`, `start-mission`, `start-vision`.
import { Lock } from 'lucide-preact';
import { useId, useState } from 'preact/hooks';
import { useApp } from '../../app/app-context';
import { usePageView } from '../../app/use-page-view';
import { ViewError } from '../../app/ViewError';
import { AgreeScale } from '../../controls/AgreeScale';
import { FacePicker } from '../../controls/FacePicker';
import { SupportCard } from '../../controls/SupportCard';
import { TermLabel } from '../../controls/TermLabel';
import type { AboutMePrompt, ForMyEyesOnlyView, GoalLineBox } from '../../core/protocol';
import { GrowingTextArea } from './GrowingTextArea';
import { useTypedText } from './use-typed-text';
import './about-me.css';

export type ForMyEyesOnlyProps = { nameError?: boolean; onSkip?: () => void };

export function ForMyEyesOnly({ nameError = false, onSkip }: ForMyEyesOnlyProps) {
  // The examples start at their first page each time the section opens.
  const [missionPage, setMissionPage] = useState(0);
  const answer = usePageView('forMyEyesOnly', { missionPage });
  if (!answer.ok) return <ViewError what="For My Eyes Only" error={answer.error} />;
  const view = answer.value;
  return (
    <div class="am">
      <div class="am-note" role="note">
        <Lock size={20} aria-hidden="true" class="am-note__icon" />
        <p>
          <strong>Your private answers are for you only.</strong> Your mood and what you write under Right now, People
          and joy, Hopes and Hard things are never scored, never charted and never sent to Ovrin. They are saved with
          your plan so they are here when you come back. Your name, your goal lines and your mission and vision,
          further down, are part of your plan.
        </p>
      </div>
      <AboutYou view={view} nameError={nameError} onSkip={onSkip} />
      {view.groups.map((group) => (
        <PromptGroup key={group.name} name={group.name} subtitle={group.subtitle} prompts={group.prompts} />
      ))}
      <GoalLines view={view} />
      <MissionAndVision view={view} onMorePressed={() => setMissionPage(view.nextMissionPage)} />
    </div>
  );
}

function AboutYou({ view, nameError, onSkip }: { view: ForMyEyesOnlyView; nameError: boolean; onSkip?: () => void }) {
  const { store } = useApp();
  const [name, typeName] = useTypedText(view.name, (text) => store.setProfile({ name: text }));
  const headingId = useId();
  const errorId = useId();
  const invalid = nameError && name.trim() === '';
  return (
    <section class="tile am-tile" aria-labelledby={headingId}>
      <h2 id={headingId} class="visually-hidden">
        About you
      </h2>
      <div class="am-field">
        <label for="start-name" class="am-label">
          Your name
        </label>
        <input
          id="start-name"
          class="am-name"
          type="text"
          maxLength={60}
          autocomplete="given-name"
          placeholder="What should Lumaro call you?"
          value={name}
          aria-invalid={invalid ? 'true' : undefined}
          aria-describedby={invalid ? errorId : undefined}
          onInput={(event) => typeName(event.currentTarget.value)}
        />
        {invalid && (
          <p id={errorId} class="am-error" role="alert">
            Add your name to continue. It is the only thing this step needs.
          </p>
        )}
      </div>
      <div class="am-field">
        <p class="am-label" aria-hidden="true">
          How are you feeling today?
        </p>
        <FacePicker label="Today's mood" value={view.mood} onChange={(level) => store.setReflection('mood', level)} />
      </div>
      {onSkip && (
        <div class="am-skip">
          <p class="quiet">Only your name is needed. Everything below is yours to answer now, later or never.</p>
          <button type="button" class="button" onClick={onSkip}>
            Skip for now
          </button>
        </div>
      )}
    </section>
  );
}

function PromptGroup({ name, subtitle, prompts }: { name: string; subtitle: string; prompts: AboutMePrompt[] }) {
  const headingId = useId();
  return (
    <section class="tile am-tile" aria-labelledby={headingId}>
      <h2 id={headingId}>{name}</h2>
      <p class="quiet">{subtitle}</p>
      {prompts.map((prompt) =>
        prompt.kind === 'text' ? <TextPrompt key={prompt.id} prompt={prompt} /> : <SliderPrompt key={prompt.id} prompt={prompt} />,
      )}
    </section>
  );
}

function TextPrompt({ prompt }: { prompt: Extract<AboutMePrompt, { kind: 'text' }> }) {
  const { store } = useApp();
  const [text, type] = useTypedText(prompt.answer, (next) => store.setReflection(prompt.id, next));
  const id = useId();
  return (
    <div class="am-field">
      <label for={id} class="am-label">
        {prompt.text}
      </label>
      <GrowingTextArea id={id} value={text} onText={type} />
      {prompt.worrying && <SupportCard />}
    </div>
  );
}

function SliderPrompt({ prompt }: { prompt: Extract<AboutMePrompt, { kind: 'slider' }> }) {
  const { store } = useApp();
  return (
    <div class="am-field">
      <p class="am-label" aria-hidden="true">
        {prompt.text}
      </p>
      <AgreeScale label={prompt.text} ends={prompt.ends} value={prompt.value} onChange={(value) => store.setReflection(prompt.id, value)} />
    </div>
  );
}

function GoalLines({ view }: { view: ForMyEyesOnlyView }) {
  return (
    <section id="start-goals" class="tile am-tile" aria-labelledby="start-goals-title" tabIndex={-1}>
      <h2 id="start-goals-title">Goals on my mind</h2>
      <p class="quiet">
        One line each, in your own words. Unlike the private answers above, these lines are part of your plan: you can
        turn them into goals when you choose goals for a scorecard, and Ovrin reads them if you ask it to draft your
        mission.
      </p>
      <div class="am-lists">
        {view.goalLists.map((list) => (
          <div key={list.term} class="am-list">
            <h3 class="am-list__title">{list.title}</h3>
            <p class="am-small quiet">{list.hint}</p>
            <ol class="am-lines">
              {list.lines.map((line, i) => (
                <GoalLineRow key={line.id} line={line} number={i + 1} />
              ))}
            </ol>
          </div>
        ))}
      </div>
    </section>
  );
}

function GoalLineRow({ line, number }: { line: GoalLineBox; number: number }) {
  const { store } = useApp();
  const [text, type] = useTypedText(line.text, (next) => store.setGoalLine(line.id, next));
  return (
    <li class="am-line">
      <span class="am-line__number" aria-hidden="true">
        {number}
      </span>
      <div class="am-line__box">
        <input
          type="text"
          class="am-input"
          maxLength={140}
          aria-label={line.label}
          placeholder={line.placeholder}
          value={text}
          data-line={line.id}
          onInput={(event) => type(event.currentTarget.value)}
        />
        {line.worrying && <SupportCard />}
      </div>
    </li>
  );
}

function MissionAndVision({ view, onMorePressed }: { view: ForMyEyesOnlyView; onMorePressed: () => void }) {
  const { store } = useApp();
  const [mission, typeMission] = useTypedText(view.mission, (text) => store.setProfile({ mission: text }));
  const [vision, typeVision] = useTypedText(view.vision, (text) => store.setProfile({ vision: text }));
  return (
    <section id="start-mission" class="tile am-tile" aria-labelledby="start-mission-title" tabIndex={-1}>
      <h2 id="start-mission-title">My mission and vision</h2>
      <p class="quiet">
        Your mission is what you are here to do. Your vision is the life you are working toward. Every goal in your
        plan traces back to them.
      </p>
      <div class="am-field">
        <label for="start-mission-text" id="start-mission-label" class="am-label">
          <TermLabel term="mission" />
        </label>
        <GrowingTextArea id="start-mission-text" value={mission} placeholder="My mission is..." onText={typeMission} />
        {view.missionWorrying && <SupportCard />}
        <div class="am-examples">
          <p class="am-small quiet">Borrow an example and make it yours</p>
          <button type="button" class="quiet-button" onClick={onMorePressed}>
            Show other examples
          </button>
        </div>
        <div class="am-example-list">
          {view.missionExamples.map((example) => (
            <button
              key={example.text}
              type="button"
              class="am-example"
              aria-pressed={example.pressed ? 'true' : 'false'}
              onClick={() => typeMission(example.text)}
            >
              {example.text}
            </button>
          ))}
        </div>
      </div>
      <div id="start-vision" class="am-field" tabIndex={-1}>
        <label for="start-vision-text" class="am-label">
          <TermLabel term="vision" />
        </label>
        <GrowingTextArea id="start-vision-text" value={vision} placeholder="My vision for me is..." onText={typeVision} />
        {view.visionWorrying && <SupportCard />}
        <p class="am-small quiet">Or start from one of these</p>
        <div class="chip-row">
          {view.visionExamples.map((example) => (
            <button
              key={example.title}
              type="button"
              class="chip"
              aria-pressed={example.pressed ? 'true' : 'false'}
              onClick={() => typeVision(example.text)}
            >
              {example.title}
            </button>
          ))}
        </div>
      </div>
    </section>
  );
}
