#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the core's and the
# shell's native tests and the desktop window test (CTest), the page's tests and
# the WebAssembly contract (Vitest), the page in Chromium (end to end), and a
# bounded fuzzing run of everything in the core that reads outside text.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
native=${LUMARO_BUILD:-$root/build/native}

bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" -DLUMARO_TESTS=ON -DLUMARO_BENCH=ON
source "$root/scripts/node-path.sh"

status=0
echo "== page tests and the core contract (Vitest)"
(cd "$root/web" && LUMARO_REQUIRE_CORE=1 npm run --silent test) || status=1
echo "== the page in Chromium"
(cd "$root/web" && npm run --silent e2e) || status=1
echo "== native tests (CTest)"
ctest --test-dir "$native" --output-on-failure -j2 || status=1
echo "== fuzzing the core's readers (bounded)"
# A fixed seed keeps the test command repeatable; scripts/fuzz.sh by hand explores afresh.
LUMARO_FUZZ_SEED=${LUMARO_FUZZ_SEED:-1} bash "$root/scripts/fuzz.sh" "${LUMARO_FUZZ_SECONDS:-20}" || status=1
exit $status
