#!/usr/bin/env bash
# Start-up, memory and size of the app, each beside its floor and its goal:
#   - the desktop app from process start to its first painted Home (the
#     example plan, and the heavy plan stored), and its memory at idle,
#     against the same shell showing an empty page (--empty-page);
#   - the page in Chromium, against an empty page in the same browser;
#   - the executable's size and the page's compressed script, styles and module;
#   - the core's heavy-plan steps natively and as WebAssembly.
#
#   scripts/bench-app.sh [runs]      medians of `runs` (7 when absent, at least 5)
#
# Run after scripts/build.sh. Not part of the test command. LUMARO_BUILD and
# LUMARO_WASM_BUILD name other build folders, LUMARO_WEB_DIST another built
# page; LUMARO_BENCH_OUT keeps the raw results in that folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
native=${LUMARO_BUILD:-$root/build/native}
wasm=${LUMARO_WASM_BUILD:-$root/build/wasm}
dist=${LUMARO_WEB_DIST:-$root/web/dist}
runs=${1:-7}
here=$root/scripts/bench-app
source "$root/scripts/node-path.sh"
if ! [[ $runs =~ ^[0-9]+$ ]] || ((runs < 5)); then
  echo "usage: scripts/bench-app.sh [runs, at least 5]" >&2
  exit 2
fi
app=$native/shell/lumaro
for needed in "$app" "$dist/index.html"; do
  if [[ ! -e $needed ]]; then
    echo "$needed is missing: run scripts/build.sh first." >&2
    exit 1
  fi
done

out=${LUMARO_BENCH_OUT:-$(mktemp -d "${TMPDIR:-/tmp}/lumaro-bench-app.XXXXXX")}
mkdir -p "$out"
echo "== machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)" >&2

echo "== sizes" >&2
node "$here/sizes.mjs" "$app" "$dist" >"$out/sizes.json"

# With the heavy plan's writer built, the desktop app is also timed with that
# plan stored (stored once under WebKitWebDriver; each run starts on a copy).
heavy=()
if [[ -x $native/core/bench/heavy_plan_json ]] && command -v WebKitWebDriver >/dev/null; then
  "$native/core/bench/heavy_plan_json" 2026-12-15 >"$out/heavy-plan.json"
  heavy=("$out/heavy-plan.json" WebKitWebDriver)
else
  echo "== no heavy_plan_json or WebKitWebDriver: the desktop start with the heavy plan is left out" >&2
fi
echo "== desktop app, $runs runs of each (Xvfb)" >&2
xvfb-run -a -s "-screen 0 1920x1080x24" node "$here/desktop.mjs" "$app" "$runs" "${heavy[@]}" >"$out/desktop.json"
rm -f "$out/heavy-plan.json"

echo "== the page in Chromium, $runs runs of each" >&2
node "$here/browser.mjs" "$root" "$dist" "$runs" >"$out/browser.json"

if [[ -x $native/core/bench/heavy_timings ]]; then
  echo "== the core on the heavy plan, native and WebAssembly" >&2
  "$native/core/bench/heavy_timings" "$runs" >"$out/core-native.jsonl"
  # build/wasm is shared with the page's module build: take its lock.
  NODE_PATH=/usr/share/nodejs flock /tmp/lumaro-build.lock \
    cmake --build "$wasm" --target heavy_timings -j"$(nproc)" >/dev/null
  # Node's own fetch would make the loader fetch the module by path.
  node --no-experimental-fetch "$wasm/core/bench/heavy_timings.cjs" "$runs" >"$out/core-wasm.jsonl"
else
  echo "== no $native/core/bench/heavy_timings: the core's figures are left out" >&2
fi

node "$here/report.mjs" "$out"
echo "(raw results in $out)" >&2
