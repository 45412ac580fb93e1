// The doubles both builds of the core must write exactly as JavaScript does:
// random bit patterns over every exponent (subnormals included), amounts like
// a person's check-ins, and values at the edges of the layouts (1e-7, 1e21).
// The same seed gives the same cases, so a failure can be rerun.

function* seededWords(seed) {
  // xorshift32: small, and the same in every engine.
  let x = seed >>> 0 || 1;
  for (;;) {
    x ^= x << 13;
    x >>>= 0;
    x ^= x >>> 17;
    x ^= x << 5;
    x >>>= 0;
    yield x;
  }
}

// The double next to `value` (one step of its bits up or down).
function neighbour(view, value, step) {
  view.setFloat64(0, value);
  view.setBigUint64(0, view.getBigUint64(0) + step);
  return view.getFloat64(0);
}

/** `count` finite doubles, each with the text sent to the core (17 significant digits). */
export function numberCases(count = 200_000, seed = 12) {
  const words = seededWords(seed);
  const next = () => words.next().value;
  const view = new DataView(new ArrayBuffer(8));
  const values = [];
  while (values.length < count) {
    const kind = values.length % 4;
    let value;
    if (kind === 0 || kind === 1) {
      view.setUint32(0, next());
      view.setUint32(4, next());
      value = view.getFloat64(0);
      if (!Number.isFinite(value)) continue;
    } else if (kind === 2) {
      // Amounts as people type them: whole, tenths, hundredths, thousandths.
      value = (next() % 2_000_000) / [1, 10, 100, 1000][next() % 4] - (next() % 8 === 0 ? 1000 : 0);
    } else {
      // Near each power of ten where the layout changes (1e-7 .. 1e22).
      const power = (next() % 30) - 8;
      const scale = 1 + (next() % 1000) / 1000;
      value = scale * 10 ** power;
      if (next() % 3 === 0) value = 10 ** power;
      if (next() % 5 === 0) value = neighbour(view, value, next() % 2 ? 1n : -1n);
    }
    values.push(value);
  }
  return values.map((value) => ({ value, input: value.toPrecision(17) }));
}

/**
 * A plan text carrying the inputs in an unknown top-level field, which the
 * core keeps and writes back with its own number writer.
 */
export function planWithNumbers(planText, cases) {
  const end = planText.lastIndexOf('}');
  return `${planText.slice(0, end)},"numbersToWrite":[${cases.map((c) => c.input).join(',')}]}`;
}

/** The written numbers read back out of a plan's text, as text. */
export function writtenNumbers(planText) {
  const start = planText.indexOf('"numbersToWrite":[');
  if (start < 0) return [];
  const from = start + '"numbersToWrite":['.length;
  return planText.slice(from, planText.indexOf(']', from)).split(',');
}

/** Up to five cases written differently from String(value), for a message. */
export function mismatches(cases, written) {
  const wrong = [];
  if (written.length !== cases.length) return [`${written.length} numbers written for ${cases.length} read`];
  for (let i = 0; i < cases.length && wrong.length < 5; i++) {
    const expected = String(cases[i].value);
    if (written[i] !== expected) wrong.push(`${cases[i].input}: wrote ${written[i]}, JavaScript writes ${expected}`);
  }
  return wrong;
}
