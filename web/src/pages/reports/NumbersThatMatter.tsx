// Six tiles: a label, a value (large, or in text style when long) and a note.
import { memo } from 'preact/compat';
import { Face } from '../../app/Face';
import type { ReportsTile } from '../../core/protocol';

export const NumbersThatMatter = memo(function NumbersThatMatter({ tiles }: { tiles: ReportsTile[] }) {
  return (
    <section class="rp-tiles" aria-label="The numbers that matter">
      <ul>
        {tiles.map((tile) => (
          <li key={tile.label} class="rp-card rp-tile" data-face={tile.face ?? undefined}>
            <span class="rp-small rp-tile__label">{tile.label}</span>
            <span class={`rp-tile__value${tile.long ? ' is-long' : ''}`}>
              {tile.face && <Face face={tile.face} size={24} title="" />}
              {tile.value}
            </span>
            <span class="rp-small">{tile.note}</span>
          </li>
        ))}
      </ul>
    </section>
  );
});
