// "Am I on pace?": the goal's face, its pace in words, the change from the
// week before, the time left, and the three facts of what it is for.
import { TermLabel } from '../../controls/TermLabel';
import type { GoalFoundView } from '../../core/protocol';
import { DaysLeftRing, FaceBadge, PointsChip, TrendArrow, ViewFace } from '../../displays';
import type { GoalActions } from './GoalPage';
import { WhyThisScore } from './WhyThisScore';

type Props = { goal: GoalFoundView; actions: GoalActions; phone: boolean };

export function PaceCard({ goal, actions, phone }: Props) {
  const { pace } = goal;
  return (
    <section class="goal-card goal-pace" aria-labelledby="goal-pace-title">
      <h2 id="goal-pace-title" class="goal-card__title">
        Am I on pace?
      </h2>
      <div class="goal-pace__body">
        <ViewFace view={pace.reading.view} size={phone ? 48 : 64} />
        <div class="goal-pace__words">
          <p class="goal-pace__headline" data-testid="goal-headline">
            {pace.headline}
          </p>
          {pace.showStatus && <StatusRow goal={goal} />}
          {!phone && pace.detail && <p class="goal-quiet">{pace.detail}</p>}
        </div>
        <div class="goal-pace__ring">
          <DaysLeftRing daysLeft={pace.daysLeft} totalDays={pace.totalDays} size={phone ? 64 : 84} />
          <span class="goal-small">{pace.ends}</span>
          <button type="button" class="quiet-button goal-small" onClick={actions.moveDate}>
            Move the date
          </button>
        </div>
      </div>
      <WhyThisScore why={goal.why} />
      {!phone && <GoalFacts goal={goal} actions={actions} />}
    </section>
  );
}

function StatusRow({ goal }: { goal: GoalFoundView }) {
  const { pace } = goal;
  const view = pace.reading.view;
  return (
    <p class="goal-status">
      {pace.soFar !== null ? (
        <span class="goal-chip">{pace.soFar}</span>
      ) : (
        <FaceBadge score={view.score} showScore />
      )}
      {pace.change && (
        <span class="goal-status__change">
          <TrendArrow direction={view.trend} good={view.trend === 'up'} />
          {pace.change.level ? (
            pace.change.words
          ) : (
            <>
              <PointsChip delta={view.delta} />
              {pace.change.words}
            </>
          )}
        </span>
      )}
    </p>
  );
}

/** What I want to do, why, and how often I check in. */
export function GoalFacts({ goal, actions, card = false }: { goal: GoalFoundView; actions: GoalActions; card?: boolean }) {
  const { pace } = goal;
  const facts = (
    <dl class="goal-facts">
      <div>
        <dt>What I want to do</dt>
        <dd>{pace.want ?? <span class="goal-quiet">Not written yet.</span>}</dd>
      </div>
      <div>
        <dt>
          <TermLabel term="why" />
        </dt>
        <dd>
          {pace.why ?? (
            <button type="button" class="quiet-button" onClick={actions.settings}>
              Add my why
            </button>
          )}
        </dd>
      </div>
      <div>
        <dt>
          <TermLabel term="checkin" />
        </dt>
        <dd>{pace.checkIn}</dd>
      </div>
    </dl>
  );
  return card ? <section class="goal-card" aria-label="What this goal is for">{facts}</section> : facts;
}

/** The detail line, drawn under the card on a phone. */
export function PaceDetail({ goal }: { goal: GoalFoundView }) {
  return goal.pace.detail ? <p class="goal-quiet goal-detail">{goal.pace.detail}</p> : null;
}
