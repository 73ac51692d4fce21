#!/usr/bin/env bash
# Runs the name reader's fuzz target: first every saved regression input on its own, then a
# bounded run from the seed fonts. An input that fails is saved in the regressions folder and the
# script fails. The reader's work per file is bounded, so an input that takes 2 seconds even
# under the sanitizers is a fault.
# Usage: run_truetype_names_fuzzer.sh FUZZER SEED_MAKER REGRESSIONS_FOLDER WORK_FOLDER SECONDS
set -euo pipefail
fuzzer=$1 seed_maker=$2 regressions=$3 work=$4 seconds=$5

rm -rf "$work"
mkdir -p "$work/seeds" "$work/corpus" "$regressions"
"$seed_maker" "$work/seeds"

mapfile -t saved < <(find "$regressions" -type f ! -name '.*' | sort)
if ((${#saved[@]} > 0)); then
    echo "Replaying ${#saved[@]} saved inputs"
    "$fuzzer" -timeout=2 -rss_limit_mb=2048 "${saved[@]}"
fi

"$fuzzer" -max_total_time="$seconds" -timeout=2 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$regressions/" "$work/corpus" "$work/seeds"
