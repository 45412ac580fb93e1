#!/usr/bin/env bash
# Builds everything in order: the core as WebAssembly, the page that uses it,
# then the native tree (core, lumaro-plan, tests, benchmarks and the desktop
# shell, which embeds the built page).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
native=${LUMARO_BUILD:-$root/build/native}
source "$root/scripts/node-path.sh"

bash "$root/scripts/build-wasm.sh"
(cd "$root/web" && npm run --silent build)
cmake -S "$root" -B "$native" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
cmake --build "$native" -j"$(nproc)"
