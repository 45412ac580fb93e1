// What the boundary says about itself (core/api/commands.cpp).

export type BoundaryCommands = {
  /** Every command the core answers, by domain (named as the files here). */
  commands: { args: Record<string, never>; value: { domain: string; commands: string[] }[] };
};
