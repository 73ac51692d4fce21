#!/usr/bin/env bash
# Installs what is missing, builds Glyphora and starts it.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/install-deps.sh"
cmake -S "$here" -B "$here/build" -DGLYPHORA_BUILD_TESTS=OFF -DGLYPHORA_BUILD_BENCH=OFF
cmake --build "$here/build" -j"$(nproc)" --target glyphora
exec "$here/build/glyphora"
