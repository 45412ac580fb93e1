// The Me Notes route while it holds only the lists: the heading and the
// Lists view. The journal joins them on the same page.
import { ListsView } from './ListsView';

export function ListsOnlyPage() {
  return (
    <div class="page">
      <h1>Me Notes</h1>
      <ListsView />
    </div>
  );
}
