// A ranked list that moves its rows by dragging: the pointer starts a drag
// after 6 pixels and the row moves only up and down inside the list; the
// keyboard on a row's handle picks up and drops with space or enter, moves
// with the arrows and cancels with escape; the instructions and every move
// are spoken from the core's templates. Dropping on a row moves the dragged
// row to that row's place; dropping outside the list changes nothing. The
// scorecard page and getting started's ranking share it.
import {
  closestCenter,
  DndContext,
  KeyboardSensor,
  PointerSensor,
  useSensor,
  useSensors,
  type DragEndEvent,
  type UniqueIdentifier,
} from '@dnd-kit/core';
import { restrictToParentElement, restrictToVerticalAxis } from '@dnd-kit/modifiers';
import { SortableContext, sortableKeyboardCoordinates, useSortable, verticalListSortingStrategy } from '@dnd-kit/sortable';
import { CSS } from '@dnd-kit/utilities';
import type { ComponentChildren } from 'preact';
import { useMemo } from 'preact/hooks';
import { useLatest } from '../../app/use-latest';
import type { ScorecardAnnouncements } from '../../core/protocol';
import { announcer } from './ranking';

/** What every announcement is told: the row being moved, and the row it is over. */
type Moved = { active: { id: UniqueIdentifier }; over?: { id: UniqueIdentifier } | null };

type Props = {
  ids: readonly string[];
  /** Each row's name, for the announcements. */
  names: ReadonlyMap<string, string>;
  announce: ScorecardAnnouncements;
  /** A row taken from `from` and dropped at `to`. */
  onMove: (from: number, to: number) => void;
  listClass: string;
  listLabel?: string;
  children: ComponentChildren;
};

export function SortableRanking({ ids, names, announce, onMove, listClass, listLabel, children }: Props) {
  // The drag-and-drop takes new announcements only in an effect after the frame; a row picked up
  // before then must still be spoken at the rank it has now, so the words are read from the latest draw.
  const say = useLatest(useMemo(() => announcer(announce, ids, names), [announce, ids, names]));
  const accessibility = useMemo(
    () => ({
      screenReaderInstructions: { draggable: announce.instructions },
      announcements: {
        onDragStart: ({ active }: Moved) => say.current.pickUp(String(active.id)),
        onDragMove: () => undefined,
        onDragOver: ({ active, over }: Moved) => say.current.over(String(active.id), over ? String(over.id) : null),
        onDragEnd: ({ active, over }: Moved) => say.current.drop(String(active.id), over ? String(over.id) : null),
        onDragCancel: ({ active }: Moved) => say.current.cancel(String(active.id)),
      },
    }),
    [announce.instructions],
  );
  const sensors = useSensors(
    useSensor(PointerSensor, { activationConstraint: { distance: 6 } }),
    useSensor(KeyboardSensor, { coordinateGetter: sortableKeyboardCoordinates }),
  );
  const onDragEnd = ({ active, over }: DragEndEvent) => {
    if (over) onMove(ids.indexOf(String(active.id)), ids.indexOf(String(over.id)));
  };
  return (
    <DndContext
      sensors={sensors}
      collisionDetection={closestCenter}
      modifiers={[restrictToVerticalAxis, restrictToParentElement]}
      onDragEnd={onDragEnd}
      accessibility={accessibility}
    >
      <SortableContext items={[...ids]} strategy={verticalListSortingStrategy}>
        <ol class={listClass} aria-label={listLabel}>
          {children}
        </ol>
      </SortableContext>
    </DndContext>
  );
}

/** What a row of a SortableRanking puts on itself and on its handle (a button). */
export function useRankedRow(id: string) {
  const { attributes, listeners, setNodeRef, setActivatorNodeRef, transform, transition, isDragging } = useSortable({ id });
  // The handle is a button already; the rest of the sortable's attributes say it can be picked up.
  const { role: _role, ...handle } = attributes;
  return {
    rowRef: setNodeRef,
    rowStyle: { transform: CSS.Translate.toString(transform), transition },
    lifted: isDragging,
    handle: { ref: setActivatorNodeRef, ...handle, ...listeners },
  };
}
