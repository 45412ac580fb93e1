#!/usr/bin/env bash
# Builds the core as WebAssembly and puts the module where the page imports it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${LUMARO_WASM_BUILD:-$root/build/wasm}
export NODE_PATH=/usr/share/nodejs   # Debian's Emscripten finds acorn there
# LUMARO_WASM_NAMES=1 keeps function names in the module, for reading profiles.
names=""; [ "${LUMARO_WASM_NAMES:-}" = 1 ] && names="--profiling-funcs"
emcmake cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_EXE_LINKER_FLAGS="$names" \
  -DCMAKE_CXX_FLAGS="-fno-exceptions -Wno-ambiguous-reversed-operator" -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" >/dev/null
cmake --build "$build" --target lumaro_core_wasm -j"$(nproc)"
mkdir -p "$root/web/src/core/wasm"
cp "$build/core/api/lumaro-core.mjs" "$build/core/api/lumaro-core.wasm" "$root/web/src/core/wasm/"
echo "wasm: $(stat -c %s "$root/web/src/core/wasm/lumaro-core.wasm") bytes"
