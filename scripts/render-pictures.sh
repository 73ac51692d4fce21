#!/usr/bin/env bash
# Renders the program's pictures from their SVG sources into the PNGs committed beside them:
# the icon (data/icons/hicolor/scalable/apps/glyphora.svg) at every size, and the splash
# picture (data/splash/splash.svg) at its design size, each then written without row filters
# (png-unfiltered.py: the same pixels, smaller files, read in half the time). Run it after
# changing an SVG; needs rsvg-convert (librsvg2-bin), python3 and, for the splash, the DejaVu
# and Liberation fonts.
set -euo pipefail
data="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/data"
icons="$data/icons/hicolor"
for size in 16 24 32 48 64 128 256; do
    mkdir -p "$icons/${size}x${size}/apps"
    rsvg-convert -w "$size" -h "$size" "$icons/scalable/apps/glyphora.svg" \
        -o "$icons/${size}x${size}/apps/glyphora.png"
    python3 "$(dirname "${BASH_SOURCE[0]}")/png-unfiltered.py" "$icons/${size}x${size}/apps/glyphora.png"
done
rsvg-convert -w 452 -h 104 "$data/splash/splash.svg" -o "$data/splash/splash.png"
python3 "$(dirname "${BASH_SOURCE[0]}")/png-unfiltered.py" "$data/splash/splash.png"
