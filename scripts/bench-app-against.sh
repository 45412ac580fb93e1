#!/usr/bin/env bash
# The desktop start and idle memory of this build beside another build's
# executable (main's, copied aside before the change), each kind of run going
# to the two executables in turn so that the machine's load falls on both:
#
#   scripts/bench-app-against.sh <other lumaro executable> [runs]   (5 when absent)
#
# Run after scripts/build.sh (and heavy_plan_json, for the heavy plan's
# start). Not part of the test command. LUMARO_BUILD names another build
# folder; LUMARO_BENCH_OUT keeps the raw record in that folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
native=${LUMARO_BUILD:-$root/build/native}
other=${1:?usage: scripts/bench-app-against.sh <other lumaro executable> [runs]}
runs=${2:-5}
here=$root/scripts/bench-app
source "$root/scripts/node-path.sh"
app=$native/shell/lumaro
for needed in "$app" "$other"; do
  [[ -x $needed ]] || { echo "$needed is missing: build it first." >&2; exit 1; }
done
out=${LUMARO_BENCH_OUT:-$(mktemp -d "${TMPDIR:-/tmp}/lumaro-bench-against.XXXXXX")}
mkdir -p "$out"
echo "== machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg), $(date -u +%H:%M) UTC" >&2
heavy=()
if [[ -x $native/core/bench/heavy_plan_json ]] && command -v WebKitWebDriver >/dev/null; then
  "$native/core/bench/heavy_plan_json" 2026-12-15 >"$out/heavy-plan.json"
  heavy=("$out/heavy-plan.json" WebKitWebDriver)
fi
xvfb-run -a -s "-screen 0 1920x1080x24" node "$here/desktop.mjs" "$other,$app" "$runs" "${heavy[@]}" >"$out/desktop.json"
rm -f "$out/heavy-plan.json"
echo "== load average after: $(cut -d' ' -f1-3 /proc/loadavg), $(date -u +%H:%M) UTC" >&2
node "$here/against-report.mjs" "$out/desktop.json" "the other build" "this build"
echo "(raw results in $out)" >&2
