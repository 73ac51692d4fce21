#!/usr/bin/env bash
# Counts the source files whose code runs while Glyphora starts, up to the first font shown
# (the end of the main window's first showing), with a coverage build in build-coverage/.
#
# The program is started twice in an empty home of its own, each time under gdb, which stops it
# when FormShow returns and ends it through exit(), so that the counters are written. The first
# start writes the settings file and the registry store; the second, the everyday start, is the
# one counted. Prints the count of source files (.cpp) with at least one line run, the count
# with the headers whose inline code ran, and, with --list, the files.
# Needs gdb and gcov (Debian's gdb and gcc).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$here/build-coverage"
list=0
[[ "${1:-}" == "--list" ]] && list=1

cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="--coverage -O0" \
    -DCMAKE_EXE_LINKER_FLAGS="--coverage" >/dev/null
cmake --build "$build" -j"$(nproc)" --target glyphora >/dev/null

home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
start() {
    find "$build" -name '*.gcda' -delete
    HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
        QT_QPA_PLATFORM=offscreen \
        gdb -q -batch -ex 'set breakpoint pending on' -ex 'break glyphora::TfrmMain::FormShow' \
            -ex run -ex finish -ex 'call (void)exit(0)' --args "$build/glyphora" >/dev/null 2>&1 || true
}
start
start

files="$(cd "$build" && find . -name '*.gcda' -print0 |
    xargs -0 -n1 sh -c 'gcov -n -o "$(dirname "$0")" "$0" 2>/dev/null' |
    awk -v src="$here/src/" '
        /^File /            { file = substr($2, 2, length($2) - 2) }
        /^Lines executed:/  { split($2, part, ":"); if (index(file, src) == 1 && part[2] + 0 > 0)
                                  print substr(file, length(src) + 1) }' | sort -u)"
echo "source files run at start: $(grep -c '\.cpp$' <<<"$files")"
echo "with the headers whose inline code ran: $(grep -c . <<<"$files")"
if ((list)); then
    echo "$files"
fi
