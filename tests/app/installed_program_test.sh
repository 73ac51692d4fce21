#!/usr/bin/env bash
# Installs the build into a temporary prefix, checks the files and their validators (the desktop
# entry, the metainfo, the manual page and the copyright file: package_checks.sh), then starts
# the installed program with its folder read-only: the settings file must appear in the user's
# configuration folder, and nothing beside the program.
# Usage: installed_program_test.sh BUILD_FOLDER
set -euo pipefail
build="$1"
work="$(mktemp -d)"
program_pid=""
cleanup() {
    if [[ -n "$program_pid" ]]; then
        kill "$program_pid" 2>/dev/null || true
        wait "$program_pid" 2>/dev/null || true
    fi
    chmod -R u+w "$work"
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
# shellcheck source=tests/app/package_checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/package_checks.sh"

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

expected=(
    bin/glyphora
    share/glyphora/GLYPHORA.HTML
    share/applications/glyphora.desktop
    share/metainfo/org.glyphora.glyphora.metainfo.xml
    share/icons/hicolor/scalable/apps/glyphora.svg
    share/man/man1/glyphora.1.gz
    share/doc/glyphora/copyright
)
for size in 16 24 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/glyphora.png")
done
for file in "${expected[@]}"; do
    [[ -f "$prefix/$file" ]] || fail "$file was not installed"
done
[[ -x "$prefix/bin/glyphora" ]] || fail "bin/glyphora is not executable"
for size in 16 24 32 48 64 128 256; do
    png="$prefix/share/icons/hicolor/${size}x${size}/apps/glyphora.png"
    # A PNG's width and height are the big-endian words at bytes 16 and 20.
    read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
        awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')
    [[ "$width $height" == "$size $size" ]] || fail "the ${size}px icon is ${width}x${height}"
done

check_desktop_entry_and_metainfo "$prefix/share/applications/glyphora.desktop" \
    "$prefix/share/metainfo/org.glyphora.glyphora.metainfo.xml" "$work"
check_manual_page "$prefix/share/man/man1/glyphora.1.gz" "$prefix/bin/glyphora" "$work"
check_copyright_file "$prefix/share/doc/glyphora/copyright"

# The installed program, in a sealed home, its folder read-only.
home="$work/home"
mkdir -p "$home/config" "$home/data" "$home/cache" "$home/runtime"
chmod 700 "$home/runtime"
chmod a-w "$prefix/bin"
HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
    XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=offscreen \
    "$prefix/bin/glyphora" >"$work/output.txt" 2>&1 &
program_pid=$!

settings="$home/config/glyphora/GLYPHORA.INI"
for _ in $(seq 1 600); do
    if [[ -s "$settings" ]] && grep -q '^HeadingFont=Arial' "$settings"; then
        break
    fi
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended: $(cat "$work/output.txt")"
    sleep 0.1
done
[[ -s "$settings" ]] || fail "no settings file in the configuration folder"
grep -q '^\[Glyphora\]' "$settings" || fail "the settings file has no [Glyphora] section"
grep -q '^DefSample=The quick brown fox jumps over the lazy dog\.' "$settings" ||
    fail "the settings file lacks the default sample text"
[[ "$(ls -A "$prefix/bin")" == "glyphora" ]] ||
    fail "files were written beside the program: $(ls -A "$prefix/bin")"
