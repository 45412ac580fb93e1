#!/usr/bin/env bash
# The core's benchmarks on the generated heavy plan: Google Benchmark natively,
# then the same steps timed natively and as WebAssembly under Node, side by side.
# Run after scripts/build.sh (or scripts/test.sh). Not part of the test command.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
native=${LUMARO_BUILD:-$root/build/native}
wasm=${LUMARO_WASM_BUILD:-$root/build/wasm}
runs=${1:-9}
source "$root/scripts/node-path.sh"

echo "== Google Benchmark (native)"
"$native/core/bench/core_bench" --benchmark_min_time=1

NODE_PATH=/usr/share/nodejs cmake --build "$wasm" --target heavy_timings -j"$(nproc)" >/dev/null
echo "== median of $runs runs, native"
"$native/core/bench/heavy_timings" "$runs"
echo "== median of $runs runs, WebAssembly under Node $(node --version)"
# Node's own fetch would make the loader fetch the module by path; read it from disk instead.
node --no-experimental-fetch "$wasm/core/bench/heavy_timings.cjs" "$runs"
