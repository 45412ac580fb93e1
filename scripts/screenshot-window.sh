#!/usr/bin/env bash
# Takes a picture of the real desktop window under Xvfb, for the README.
# Usage: scripts/screenshot-window.sh [OUT.png]   (after scripts/build.sh)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/docs/screenshots/window.png}
app=${LUMARO_BUILD:-$root/build/native}/shell/lumaro
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$(dirname "$out")"
HOME=$home XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache XDG_CONFIG_HOME=$home/config \
xvfb-run -a -s "-screen 0 1280x860x24" bash -c '
  "$0" & app=$!
  sleep 6
  import -window root "$1"
  kill $app' "$app" "$out"
echo "wrote $out"
