// Plan files (core/api/file_commands.cpp): the texts the page saves, and a
// file the person chose, read without touching the open plan. readPlanFile
// takes the file's text attached beside the request (`callWithText`).
import type { Plan } from './records';

export type PlanFileRead =
  | {
      /** Ready to use: completed, checked and migrated. */
      plan: Plan;
      /** The profile name trimmed, or "No name yet". */
      name: string;
      goals: number;
      /** The long date of the last change, "The example plan" or "Not recorded". */
      lastChange: string;
      /** Whether to offer keeping the journal and private answers of the open plan. */
      offersKeep: boolean;
    }
  | { message: string };

export type FilesCommands = {
  planFileText: { args: Record<string, never>; value: string };
  checkInsCsv: { args: Record<string, never>; value: string };
  goalsCsv: { args: { today?: string }; value: string };
  /** The file's plan with the open plan's journal and private answers. */
  keepPrivateParts: { args: { plan: Plan }; value: Plan };
  readPlanFile: { args: Record<string, never>; value: PlanFileRead };
};

