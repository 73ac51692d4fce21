#!/usr/bin/env bash
# Installs the Debian 12 packages Glyphora needs; with --test also those its tests need.
# Installs only what is missing, so it costs nothing once the machine has everything.
set -euo pipefail

packages=(
    # build
    build-essential cmake pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev
    libfontconfig-dev libfreetype-dev libharfbuzz-dev libcups2-dev libicu-dev
    # desktop: the xcb platform plugin and fonts to show
    qt6-qpa-plugins libqt6printsupport6 fontconfig
    fonts-dejavu-core fonts-liberation2 fonts-freefont-ttf fonts-urw-base35
    # Unicode's list of blocks, for the block names as Unicode spells them (the tests also
    # check ICU's data against its files)
    unicode-data
    # the help command's document opener
    xdg-utils
    # the Debian package: cpack's dependency computation runs dpkg-shlibdeps, which needs file
    dpkg-dev file
)
if [[ "${1:-}" == "--test" ]]; then
    packages+=(
        googletest libgtest-dev libgmock-dev libbenchmark-dev
        poppler-utils xvfb xauth
        fonts-wqy-microhei
        cups cups-client cups-bsd printer-driver-cups-pdf
        clang libclang-rt-14-dev
        # validators of the desktop entry and the AppStream metainfo, the MIME database they
        # are checked against, and man and groff to render the manual page
        desktop-file-utils appstream shared-mime-info man-db groff-base
    )
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
if ((${#missing[@]} == 0)); then
    exit 0
fi
echo "Installing: ${missing[*]}"
sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then
    sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
