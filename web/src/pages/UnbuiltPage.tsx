// A page whose screen is still to come: its title and one plain line, so
// the frame and navigation can be used around it.
export function UnbuiltPage({ title }: { title: string }) {
  return (
    <div class="page unbuilt">
      <h1 class="page__title">{title}</h1>
      <p class="unbuilt__line">This page is not built yet.</p>
    </div>
  );
}
