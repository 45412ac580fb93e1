// The one notice a page, dialog or section shows when the core could not give
// its view: what could not be drawn, and the core's sentence why.
export function ViewError({ what, error }: { what: string; error: string }) {
  return (
    <div class="notice" role="alert">
      <p>
        Lumaro could not draw {what}. {error}
      </p>
    </div>
  );
}
