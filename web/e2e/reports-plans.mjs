// Plans for the pages that show the plan as a whole: the generated heavy plan
// (years of check-ins on many goals), written by the native build's
// heavy_plan_json, and opening the page on any plan kept as the user's.
import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { openHome } from './home-plan.mjs';

const native = process.env.LUMARO_BUILD ?? fileURLToPath(new URL('../../build/native/', import.meta.url));
const heavyTool = `${native}/core/bench/heavy_plan_json`;
let heavy = null;

/** The heavy plan's JSON text for the tests' today; the native build makes it (scripts/test.sh builds it). */
export function heavyPlanText(today) {
  if (!existsSync(heavyTool)) throw new Error(`No ${heavyTool}: build the native benchmarks first (-DLUMARO_BENCH=ON).`);
  heavy ??= execFileSync(heavyTool, [today], { maxBuffer: 64 * 1024 * 1024 }).toString('utf8');
  return heavy;
}

/** Opens the app on `plan` (a record, or the JSON text) and goes to `hash`. */
export async function openOn(context, url, plan, hash, size = {}) {
  const page = await openHome(context, url, { plan: typeof plan === 'string' ? JSON.parse(plan) : plan, ...size });
  await page.evaluate((h) => (location.hash = h), hash);
  return page;
}
