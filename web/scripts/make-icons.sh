#!/usr/bin/env bash
# Renders the PNG icons from public/favicon.svg. Run once after changing the
# logo and commit the results; the build does not run it.
set -euo pipefail
cd "$(dirname "$0")/.."
svg=public/favicon.svg
out=public/icons
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$out"

# logo WIDTH FILE: the logo at WIDTH pixels wide, keeping its 300:210 shape
logo() { rsvg-convert -w "$1" -h $(( $1 * 210 / 300 )) "$svg" -o "$2"; }

# icon SIZE LOGO_WIDTH BACKGROUND FILE
icon() {
  logo "$2" "$tmp/logo.png"
  /usr/bin/convert -size "$1x$1" "xc:$3" "$tmp/logo.png" -gravity center -composite \
    -depth 8 -strip -define png:exclude-chunks=date,time "$4"
}

icon 192 168 none "$out/icon-192.png"
icon 512 448 none "$out/icon-512.png"
# Maskable icons are cropped to a circle of 80% of the size: keep the logo inside it.
icon 512 316 '#f7f5f0' "$out/maskable-512.png"
# iOS fills transparency with black, so this one is opaque.
icon 180 136 '#f7f5f0' "$out/apple-touch-icon.png"
