#!/usr/bin/env bash
# Installs what building and testing Lumaro needs, from Debian's packages and
# the npm registry only. Safe to run again: it installs only what is missing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

packages=(
  build-essential cmake pkg-config git ca-certificates python3
  rapidjson-dev libfmt-dev libfast-float-dev libbrotli-dev libglib2.0-dev libgtk-3-dev libwebkit2gtk-4.1-dev
  googletest libgtest-dev libbenchmark-dev
  emscripten clang lld libclang-rt-14-dev
  chromium webkit2gtk-driver xvfb xauth
)
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
fi

# The page's build tools need Node.js 20.19 or later (Debian 12's own is 18).
if ! node -e 'const [a, b] = process.versions.node.split(".").map(Number); process.exit(a > 20 || (a === 20 && b >= 19) ? 0 : 1)'; then
  echo "Lumaro's page needs Node.js 20.19 or later; this machine has $(node --version). Install a newer Node.js and run this again." >&2
  exit 1
fi

# The page's packages, exactly as locked.
if [ ! -d "$root/web/node_modules" ] || [ "$root/web/package-lock.json" -nt "$root/web/node_modules/.package-lock.json" ]; then
  (cd "$root/web" && npm ci --no-audit --no-fund --loglevel=error)
fi
