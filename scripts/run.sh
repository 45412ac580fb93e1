#!/usr/bin/env bash
# Installs what is missing, builds, and starts the desktop app.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" -DLUMARO_TESTS=OFF -DLUMARO_BENCH=OFF
exec "${LUMARO_BUILD:-$root/build/native}/shell/lumaro" "$@"
