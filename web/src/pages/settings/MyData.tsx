// My data: the plan and its check-ins and goals as files, a plan brought
// back in, the example plan, and a clean start. The texts of the files come
// from the core; saving goes through saveFile.
import { FileBraces, FileSpreadsheet, Map as MapIcon, RotateCcw, Table } from 'lucide-preact';
import type { ComponentType } from 'preact';
import { useApp } from '../../app/app-context';
import { ConfirmButton } from '../../controls/ConfirmButton';
import type { Result } from '../../core/protocol';
import { ImportPlan } from './ImportPlan';
import { SaveResultLine } from './SaveResult';
import { useFileSave } from './use-file-save';

type Icon = ComponentType<{ size?: number; 'aria-hidden'?: 'true'; class?: string }>;

type ExportRow = {
  Icon: Icon;
  title: string;
  text: string;
  button: string;
  file: string;
  type: string;
  command: 'planFileText' | 'checkInsCsv' | 'goalsCsv';
};

const exportRows: readonly ExportRow[] = [
  {
    Icon: FileBraces,
    title: 'Your whole plan',
    text: 'Goals, check-ins, Me Dos, notes and settings in one file. It includes your journal, so keep the file somewhere private.',
    button: 'Export everything (JSON)',
    file: 'lumaro-plan.json',
    type: 'application/json',
    command: 'planFileText',
  },
  {
    Icon: FileSpreadsheet,
    title: 'Your check-ins',
    text: 'Every check-in as one row, ready to open in a spreadsheet.',
    button: 'Export check-ins (CSV)',
    file: 'lumaro-check-ins.csv',
    type: 'text/csv',
    command: 'checkInsCsv',
  },
  {
    Icon: Table,
    title: 'Your goals',
    text: 'Every goal with its target, its dates and the face it earned last week.',
    button: 'Export goals (CSV)',
    file: 'lumaro-goals.csv',
    type: 'text/csv',
    command: 'goalsCsv',
  },
];

export function MyData() {
  const { core, store, saving } = useApp();
  const files = useFileSave();
  const textOf = (command: ExportRow['command']) => () => {
    const made: Result<string> = core.call(command, {});
    if (made.ok) return made.value;
    store.toast(made.error);
    return null;
  };
  return (
    <section class="settings-section" aria-labelledby="settings-data">
      <h2 id="settings-data">My data</h2>
      <p class="quiet">Your plan is yours. Take all of it with you at any time, or bring a plan back in.</p>
      <ul class="data-rows">
        {exportRows.map((row) => (
          <li key={row.file} class="data-row">
            <row.Icon size={22} aria-hidden="true" class="data-row__icon" />
            <div class="data-row__words">
              <p class="data-row__title">{row.title}</p>
              <p class="quiet">{row.text}</p>
            </div>
            <button
              type="button"
              class="button button--small"
              disabled={files.saving}
              onClick={() => void files.save(row.file, row.type, textOf(row.command))}
            >
              {row.button}
            </button>
          </li>
        ))}
        <li class="data-result-row">
          <SaveResultLine result={files.result} />
        </li>
        <ImportPlan />
        <li class="data-row">
          <MapIcon size={22} aria-hidden="true" class="data-row__icon" />
          <div class="data-row__words">
            <p class="data-row__title">The example plan</p>
            <p class="quiet">
              Jordan's made-up plan, with 14 weeks of check-ins, to look around in. Your own plan is kept, and Back to my
              plan at the top of the screen brings it back.
            </p>
          </div>
          <ConfirmButton
            label="Load the example plan"
            confirmLabel="Tap again to load it"
            onConfirm={() => {
              const example = core.call('examplePlan', {});
              const loaded = example.ok ? store.replaceAll(example.value) : example;
              store.toast(loaded.ok ? 'Example plan loaded' : loaded.error, loaded.ok ? 'good' : 'plain');
            }}
          />
        </li>
        <li class="data-row">
          <RotateCcw size={22} aria-hidden="true" class="data-row__icon" />
          <div class="data-row__words">
            <p class="data-row__title">A clean start</p>
            <p class="quiet">
              Clears everything in your plan, including any copy saved with this page, and takes you to Getting Started.
              Export everything first if you want a copy.
            </p>
          </div>
          <ConfirmButton
            label="Start over"
            confirmLabel="Tap again to clear it all"
            onConfirm={() => {
              saving.startOver();
              store.navigate('start');
            }}
          />
        </li>
      </ul>
    </section>
  );
}
