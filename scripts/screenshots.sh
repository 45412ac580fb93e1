#!/usr/bin/env bash
# Pictures of the app frame from the real build, for docs/screenshots/:
# frame-{desk,phone}-{light,dark}.png at 1280x860 and 390x844, on the example
# plan with the day fixed, so the pictures only change when the look does.
#   scripts/screenshots.sh            builds the page first (under the build lock)
#   scripts/screenshots.sh --no-build uses web/dist as it is
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/docs/screenshots"
mkdir -p "$out"
source "$root/scripts/node-path.sh"
if [[ "${1:-}" != "--no-build" ]]; then
  flock /tmp/lumaro-build.lock bash -c "cd '$root/web' && npm run build >/dev/null"
fi
cd "$root/web"
OUT="$out" node --input-type=module -e '
import { chromium } from "playwright-core";
import { serve } from "./e2e/static-server.mjs";

const server = await serve(new URL("./dist/", `file://${process.cwd()}/`).pathname);
const browser = await chromium.launch({
  executablePath: process.env.LUMARO_CHROMIUM ?? "/usr/bin/chromium",
  headless: true,
  args: ["--no-sandbox", "--disable-gpu", "--hide-scrollbars"],
});
const sizes = { desk: { width: 1280, height: 860 }, phone: { width: 390, height: 844 } };
try {
  for (const [layout, viewport] of Object.entries(sizes)) {
    for (const theme of ["light", "dark"]) {
      const context = await browser.newContext({ viewport, colorScheme: theme, reducedMotion: "reduce", deviceScaleFactor: 1 });
      const page = await context.newPage();
      await page.addInitScript(() => (window.__LUMARO__ = { today: "2026-12-15" }));
      await page.goto(server.url);
      await page.locator("main#main").waitFor();
      await page.evaluate(() => document.fonts.ready);
      await page.waitForTimeout(300);
      const file = `${process.env.OUT}/frame-${layout}-${theme}.png`;
      await page.screenshot({ path: file });
      console.log(file);
      await context.close();
    }
  }
} finally {
  await browser.close();
  await server.close();
}
'
