#!/usr/bin/env bash
# Writes the boundary's contract fixtures (core/api/contract/*.json) back with
# the answers the native core gives now, laid out as before. For a change that
# is meant to change answers: read `git diff core/api/contract` before keeping it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
native=${LUMARO_BUILD:-$root/build/native}
cmake --build "$native" --target api_tests -j2 >/dev/null
declare -A ending
for file in "$root"/core/api/contract/*.json; do
  ending[$file]=$(tail -c1 "$file" | od -An -c | tr -d ' ')
done
LUMARO_CONTRACT_REWRITE=1 "$native/core/api/api_tests" --gtest_filter='Fixtures/Contract.*' >/dev/null
for file in "$root"/core/api/contract/*.json; do
  python3 - "$file" "${ending[$file]}" <<'PY'
import json, sys
path, ending = sys.argv[1], '\n' if sys.argv[2] == '\\n' else ''
with open(path, encoding='utf-8') as f:
    steps = json.load(f)
with open(path, 'w', encoding='utf-8') as f:
    f.write(json.dumps(steps, indent=1, ensure_ascii=False) + ending)
PY
done
git -C "$root" diff --stat -- core/api/contract
