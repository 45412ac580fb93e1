// The borrow and rank steps as a flow places them.
import type { GoalPick, GoalPicks, PickChanges, PickEdit, ScorecardId } from '../../core/protocol';
import { BorrowStep } from '../borrow/BorrowStep';
import { RankList } from '../borrow/RankList';
import type { FlowEntry } from '../../store/flow-memory';

export type BorrowProps = {
  scorecardId: ScorecardId;
  entry: FlowEntry;
  onTouch: (key: string, changes: PickChanges, create: GoalPick | null) => void;
  onOpen: (personId: string) => void;
  onWriteLines?: () => void;
};

export function BorrowBody({ scorecardId, entry, onTouch, onOpen, onWriteLines }: BorrowProps) {
  return (
    <BorrowStep
      scorecardId={scorecardId}
      picks={entry.picks as GoalPicks}
      opened={[...entry.opened]}
      openId={entry.openId}
      onTouch={onTouch}
      onOpen={onOpen}
      onWriteLines={onWriteLines}
    />
  );
}

export type RankProps = {
  scorecardName: string;
  picks: GoalPick[];
  freeSlots: number;
  activeAlready: number;
  onOrder: (keys: string[]) => void;
  onEdit: (key: string, edit: PickEdit) => void;
};

export function RankBody({ scorecardName, picks, freeSlots, activeAlready, onOrder, onEdit }: RankProps) {
  return (
    <RankList
      scorecardName={scorecardName}
      picks={picks}
      freeSlots={freeSlots}
      activeGoals={activeAlready}
      onOrder={onOrder}
      onEdit={onEdit}
    />
  );
}
