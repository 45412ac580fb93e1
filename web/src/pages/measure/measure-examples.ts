// The greyed examples an empty field of the measure form shows, by kind.
import type { MeasureKind } from '../../core/protocol';

export type MeasureExample = { label: string; unit: string; target: string; start: string };

export const measureExamples: Record<MeasureKind, MeasureExample> = {
  howOften: { label: 'Days I exercised', unit: 'days', target: '4', start: '' },
  howMuch: { label: 'Steps per day', unit: 'steps', target: '7000', start: '' },
  stayUnder: { label: 'Drinks this week', unit: 'drinks', target: '4', start: '6' },
  moveNumber: { label: 'Resting heart rate', unit: 'bpm', target: '64', start: '72' },
  howItFeels: { label: 'How rested I feel', unit: 'rating', target: '80', start: '' },
  doneOrNot: { label: 'Exam passed', unit: 'done', target: '1', start: '' },
};
