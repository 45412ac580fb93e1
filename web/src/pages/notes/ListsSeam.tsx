// Where the Lists view of Me Notes is drawn. The lists are their own
// component (built with the Me Dos page); until it is here, this says so.
export function ListsSeam() {
  return (
    <div class="notes-lists">
      <p class="quiet">Lists are coming soon.</p>
    </div>
  );
}
