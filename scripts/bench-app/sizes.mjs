// Sizes: the executable with every asset inside, and the page's script,
// style sheet and WebAssembly module as they are, as embedded (brotli at the
// highest quality, as the shell's embed tool packs them) and gzipped; the
// script and styles both in all and as far as index.html asks for them at
// start-up (the other pages' files are loaded when they are first shown).
//
//   node sizes.mjs <lumaro executable> <built page folder>
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

const [binary, dist] = process.argv.slice(2);

function sizes(file) {
  const bytes = readFileSync(file);
  return {
    raw: bytes.length,
    brotli: brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length,
    gzip: gzipSync(bytes, { level: 9 }).length,
  };
}

const assets = readdirSync(join(dist, 'assets'));
const pick = (test) => assets.filter(test).map((name) => join(dist, 'assets', name));
const html = readFileSync(join(dist, 'index.html'), 'utf8');
const atStart = new Set([...html.matchAll(/(?:src|href)="\.?\/?assets\/([^"]+)"/g)].map((m) => m[1]));
const groups = {
  'script at start-up': pick((n) => n.endsWith('.js') && atStart.has(n)),
  'styles at start-up': pick((n) => n.endsWith('.css') && atStart.has(n)),
  script: pick((n) => n.endsWith('.js')),
  styles: pick((n) => n.endsWith('.css')),
  wasm: pick((n) => n.endsWith('.wasm')),
};
const page = {};
for (const [group, files] of Object.entries(groups)) {
  page[group] = files.map((f) => sizes(f)).reduce((a, b) => ({ raw: a.raw + b.raw, brotli: a.brotli + b.brotli, gzip: a.gzip + b.gzip }), { raw: 0, brotli: 0, gzip: 0 });
  page[group].files = files.length;
}
console.log(JSON.stringify({ executable: statSync(binary).size, page }));
