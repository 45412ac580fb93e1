// Catches a screen that fails while drawing and offers the ways out: Home, a
// copy of the plan as a file, or starting over. The plan itself is untouched.
import { Component, type ComponentChildren } from 'preact';
import { TriangleAlert } from 'lucide-preact';
import { useApp } from '../app/app-context';
import { ConfirmButton } from '../controls/ConfirmButton';
import { saveFile } from '../platform/save-file';

type Props = { children: ComponentChildren; whole?: boolean };
type State = { failed: boolean };

export class ErrorBoundary extends Component<Props, State> {
  override state: State = { failed: false };

  static override getDerivedStateFromError(): Partial<State> {
    return { failed: true };
  }

  override componentDidCatch(error: unknown): void {
    // Kept in the console for whoever looks into it; the screen says it in words.
    console.error('A screen could not be shown:', error);
  }

  override render() {
    if (!this.state.failed) return this.props.children;
    return <ErrorScreen whole={this.props.whole === true} onRecover={() => this.setState({ failed: false })} />;
  }
}

function ErrorScreen({ whole, onRecover }: { whole: boolean; onRecover: () => void }) {
  const { store, saving } = useApp();
  const exportPlan = async () => {
    const plan = store.getState().data;
    const outcome = await saveFile('lumaro-plan.json', JSON.stringify(plan, null, 2), 'application/json');
    if (outcome === 'saved') store.toast('Saved as a file', 'good');
    else store.toast('No file was saved');
  };
  return (
    <div class={`error-screen${whole ? ' error-screen--whole' : ''}`}>
      <section class="tile error-screen__tile" role="alert" aria-labelledby="error-screen-title">
        <TriangleAlert class="error-screen__icon" size={28} aria-hidden="true" />
        <h1 id="error-screen-title" class="error-screen__title">
          This screen could not be shown
        </h1>
        <p class="error-screen__text">
          Something in the plan tripped it up. Your plan is still here. Try another screen, or save a copy as a file
          before changing anything.
        </p>
        <div class="error-screen__actions">
          <button
            type="button"
            class="button button--primary"
            onClick={() => {
              store.navigate('home');
              onRecover();
            }}
          >
            Go to Home
          </button>
          <button type="button" class="button" onClick={() => void exportPlan()}>
            Export everything (JSON)
          </button>
          <ConfirmButton
            label="Start over"
            confirmLabel="Yes, clear my plan"
            look="quiet"
            onConfirm={() => {
              saving.startOver();
              store.navigate('start');
              onRecover();
            }}
          />
        </div>
      </section>
    </div>
  );
}
