// A plan's link fields are outside text: only the addresses the core names
// here are ever drawn as links; everything else is shown as plain text.

export type LinkCommands = {
  /** The address to open (http, https or mailto), or null to show the text as it stands. */
  clickableLink: { args: { link: string }; value: string | null };
};
