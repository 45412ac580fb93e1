// The How it connects page (core/views/connections.h): the board in one
// answer, and the arrows' curves once the board has measured its pills.
import type { DateKey, FaceName, ScorecardId } from './records';

export type MapPill = {
  goalId: string;
  name: string;
  face: FaceName;
  scoreText: string;
  /** "{group}: {group goal}" when the goal supports a group goal. */
  supports: string | null;
  supportsGroup: string | null;
  supportsGoal: string | null;
  /** Its scorecard's hue. */
  hue: string;
  area: string;
  /** "{scorecard name}, {area}. " */
  place: string;
  /** Active goals it helps, in its own order. */
  helps: string[];
  /** Active goals that help it, in board order. */
  helpedBy: string[];
};

export type MapLayer = {
  id: ScorecardId;
  name: string;
  /** "The result", "What others get from you", "How you run", "The foundation" */
  word: string;
  hue: string;
  addLabel: string;
  emptyText: string;
  pills: MapPill[];
};

export type MapArrow = { from: string; to: string };

export type ConnectionsView = {
  hasActiveGoal: boolean;
  mission: string;
  missionSet: boolean;
  /** Top to bottom. */
  layers: MapLayer[];
  arrows: MapArrow[];
  /** The map in words: a line per goal that helps others. */
  summary: string[];
};

export type MapBox = { id: string; left: number; top: number; width: number; height: number };

export type ArrowCurve = {
  from: string;
  to: string;
  /** start, first control, second control, end: x and y each. */
  points: number[];
  /** The head's three corners, tip first: x and y each. */
  head: number[];
};

export type ConnectionsCommands = {
  /** The board in one answer. */
  connections: { args: { today?: DateKey }; value: ConnectionsView };
  /** Where each arrow runs between the measured pills. */
  mapArrows: { args: { boxes: MapBox[]; arrows: MapArrow[] }; value: ArrowCurve[] };
};
