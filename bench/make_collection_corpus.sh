#!/usr/bin/env bash
# Builds the collection corpus of the preview load benchmark from Debian 12 packages: every
# font collection (*.ttc, *.otc) of the packages below, in one flat folder. The packages are
# fetched with `apt-get download` and unpacked with `dpkg-deb -x`, as the shared corpus script
# does; nothing is installed.
#
# Usage:   bash bench/make_collection_corpus.sh [OUT_DIR]      (default /tmp/font-corpus)
# Env:     SKIP_UPDATE=1  do not run apt-get update
# Result:  OUT/corpus_ttc  flat folder, one copy of every regular *.ttc and *.otc
#          OUT/corpus_manifest_ttc.tsv (name, size, source path)
set -euo pipefail

OUT=${1:-/tmp/font-corpus}
PKGS="fonts-noto-cjk fonts-wqy-zenhei fonts-wqy-microhei fonts-arphic-ukai fonts-arphic-uming"

mkdir -p "$OUT/debs" "$OUT/debroot"
if [ "${SKIP_UPDATE:-0}" != 1 ]; then apt-get update -qq; fi
( cd "$OUT/debs" && apt-get download -qq $PKGS )
for p in $PKGS; do dpkg-deb -x "$OUT"/debs/"${p}"_*.deb "$OUT/debroot"; done

# Keep the base name, the extension in lower case; on a clash prefix the parent folder's name.
dst="$OUT/corpus_ttc"
rm -rf "$dst"; mkdir -p "$dst"
find "$OUT/debroot" -type f \( -iname '*.ttc' -o -iname '*.otc' \) -print0 | sort -z |
while IFS= read -r -d '' f; do
    base=$(basename "$f"); ext="${base##*.}"; name="${base%.*}.${ext,,}"
    [ -e "$dst/$name" ] && name="$(basename "$(dirname "$f")")_$name"
    cp "$f" "$dst/$name"
    printf '%s\t%s\t%s\n' "$name" "$(stat -c %s "$f")" "${f#"$OUT"/debroot}"
done > "$OUT/corpus_manifest_ttc.tsv"

printf 'corpus_ttc files=%s bytes=%s\n' "$(find "$dst" -maxdepth 1 -type f | wc -l)" \
    "$(find "$dst" -maxdepth 1 -type f -printf '%s\n' | awk '{s+=$1} END{printf "%.0f", s}')"
