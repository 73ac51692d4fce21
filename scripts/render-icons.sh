#!/usr/bin/env bash
# Renders the program's icon (data/icons/hicolor/scalable/apps/glyphora.svg) into the PNG sizes
# that are committed beside it. Run it after changing the SVG; needs rsvg-convert (librsvg2-bin).
set -euo pipefail
icons="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/data/icons/hicolor"
for size in 16 24 32 48 64 128 256; do
    mkdir -p "$icons/${size}x${size}/apps"
    rsvg-convert -w "$size" -h "$size" "$icons/scalable/apps/glyphora.svg" \
        -o "$icons/${size}x${size}/apps/glyphora.png"
done
