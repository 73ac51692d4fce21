#!/usr/bin/env bash
# Makes the Debian package from the build, as the README says, and checks its fields and files.
# Usage: debian_package_test.sh BUILD_FOLDER
set -euo pipefail
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
# shellcheck source=tests/app/package_checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/package_checks.sh"

(cd "$build" && cpack -G DEB -B "$work" >"$work/cpack.txt") ||
    { cat "$work/cpack.txt" >&2; fail "cpack failed"; }
packages=("$work"/glyphora_*.deb)
[[ ${#packages[@]} -eq 1 && -f "${packages[0]}" ]] || fail "no glyphora_*.deb was made"
deb="${packages[0]}"

dpkg-deb -I "$deb" >"$work/info.txt"
field() { sed -n "s/^ $1: //p" "$work/info.txt"; }
[[ "$(field Package)" == "glyphora" ]] || fail "package name: $(field Package)"
# The long description: the lines after the Description field's summary, up to the next field.
description="$(sed -n '/^ Description:/,/^ [A-Z][A-Za-z-]*:/p' "$work/info.txt")"
for kind in TrueType OpenType collection '\*\.otc'; do
    grep -q "$kind" <<<"$description" || fail "the package's description does not name $kind"
done
depends="$(field Depends)"
for needed in libqt6widgets6 libqt6printsupport6 libfontconfig1 libcups2 libc6 \
    xdg-utils qt6-qpa-plugins; do
    grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done

dpkg-deb -c "$deb" | awk '{ print $6 }' >"$work/files.txt"
expected=(
    ./usr/bin/glyphora
    ./usr/share/glyphora/GLYPHORA.HTML
    ./usr/share/applications/glyphora.desktop
    ./usr/share/metainfo/org.glyphora.glyphora.metainfo.xml
    ./usr/share/icons/hicolor/scalable/apps/glyphora.svg
    ./usr/share/icons/hicolor/48x48/apps/glyphora.png
    ./usr/share/man/man1/glyphora.1.gz
    ./usr/share/doc/glyphora/copyright
)
for file in "${expected[@]}"; do
    grep -qx "$file" "$work/files.txt" || fail "$file is not in the package"
done
if grep -v '^\./usr/' "$work/files.txt" | grep -qv '^\./$'; then
    fail "files outside /usr: $(grep -v '^\./usr/' "$work/files.txt")"
fi

# The files as the package holds them.
root="$work/root"
dpkg-deb -x "$deb" "$root"
check_desktop_entry_and_metainfo "$root/usr/share/applications/glyphora.desktop" \
    "$root/usr/share/metainfo/org.glyphora.glyphora.metainfo.xml" "$work"
check_manual_page "$root/usr/share/man/man1/glyphora.1.gz" "$root/usr/bin/glyphora" "$work"
check_copyright_file "$root/usr/share/doc/glyphora/copyright"

# The README's install steps, run with stand-ins for the commands they call, as root and as
# another user: apt installs the package that cpack made whatever its version and architecture,
# through sudo only when the user is not root.
readme="$(dirname "${BASH_SOURCE[0]}")/../../README.md"
sed -n '/^## Install it as a desktop program/,/^## /p' "$readme" | sed -n 's/^    //p' >"$work/steps.sh"
grep -q 'apt install' "$work/steps.sh" || fail "the README's install steps do not run apt install"
stand_ins="$work/stand-ins"
mkdir -p "$stand_ins"
for command in cmake cpack apt sudo id; do
    cat >"$stand_ins/$command" <<STAND_IN
#!/usr/bin/env bash
echo "$command \$*" >>"\$STEPS_LOG"
if [[ "$command" == id ]]; then echo "\$STEPS_UID"; fi
if [[ "$command" == sudo ]]; then "\$@"; fi
STAND_IN
    chmod +x "$stand_ins/$command"
done
while read -r uid expected; do
    tree="$work/readme-$uid"
    mkdir -p "$tree/scripts" "$tree/build"
    printf '#!/bin/sh\n' >"$tree/scripts/install-deps.sh"
    chmod +x "$tree/scripts/install-deps.sh"
    : >"$tree/build/glyphora_9.8.7_arm64.deb"
    (cd "$tree" && STEPS_LOG="$tree/log" STEPS_UID="$uid" PATH="$stand_ins:$PATH" \
        bash -e "$work/steps.sh") || fail "the README's install steps failed as user $uid"
    installs="$(grep -E '^(sudo|apt) .*install' "$tree/log" | head -n 1)"
    [[ "$installs" == "$expected" ]] ||
        fail "as user $uid the README's steps ran \"$installs\", not \"$expected\""
done <<'CASES'
0 apt install ./build/glyphora_9.8.7_arm64.deb
1000 sudo apt install ./build/glyphora_9.8.7_arm64.deb
CASES
