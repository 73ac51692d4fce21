#!/usr/bin/env bash
# Installs what is missing, builds Glyphora with its tests and runs the whole suite.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/install-deps.sh" --test
cmake -S "$here" -B "$here/build-test" -DGLYPHORA_BUILD_TESTS=ON -DGLYPHORA_BUILD_BENCH=ON
cmake --build "$here/build-test" -j"$(nproc)"
cd "$here/build-test"
ctest --output-on-failure -j"$(nproc)"
