// Home: how the plan is doing. (Being built; the frame draws it for the "home" route.)
export function HomePage() {
  return <p>How am I doing</p>;
}
