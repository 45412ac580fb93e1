// The borrow and rank steps as a flow places them. Until the borrow step is
// here it says what it will hold; the rank step lists the kept goals in the
// order the core gives.
import type { GoalPick } from '../../core/protocol';
import type { FlowEntry } from '../../store/flow-memory';

export type BorrowProps = {
  scorecardId: string;
  entry: FlowEntry;
  onTouch: (key: string, changes: Partial<GoalPick>, create?: GoalPick) => void;
  onOpen: (personId: string) => void;
  onWriteLines?: () => void;
};

export function BorrowBody(_: BorrowProps) {
  return (
    <div class="tile start-section">
      <p class="quiet">Three example people and their goals, with your own goal lines, come here.</p>
    </div>
  );
}

export type RankProps = {
  scorecardName: string;
  picks: readonly GoalPick[];
  freeSlots: number;
  activeAlready: number;
  onOrder: (keys: string[]) => void;
  onEdit: (key: string, changes: { why?: string; target?: number }) => void;
};

export function RankBody({ picks, freeSlots, activeAlready }: RankProps) {
  return (
    <ol class="tile start-rank">
      {picks.map((pick, i) => (
        <li key={pick.key} class="start-rank__row">
          <span class="start-rank__place">{i < freeSlots ? `${activeAlready + i + 1}` : 'Later'}</span>
          <span>{pick.draft.name}</span>
        </li>
      ))}
    </ol>
  );
}
