// Draws the check-in dialog while the store has one open (`checkInFor`).
// (Being built; the frame mounts it once, beside the pages.)
export function CheckInHost() {
  return null;
}
