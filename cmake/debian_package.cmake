# `cpack -G DEB` in the build folder makes glyphora_<version>_<arch>.deb, installed under /usr.
# Its library dependencies are computed from the program (dpkg-shlibdeps, from dpkg-dev, which
# needs `file`); the desktop's document opener for the help command and Qt's X11 platform
# plugin are added by name, as nothing links them. The copyright file and the compressed manual
# page come from the install rules.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME glyphora)
set(CPACK_PACKAGE_VENDOR "Glyphora developers")
set(CPACK_PACKAGE_CONTACT "Glyphora developers <maintainers@glyphora.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "font utility: browse, print and install fonts")
set(CPACK_PACKAGE_DESCRIPTION "Glyphora shows the fonts that the current printer and the \
screen offer, prints sample sheets of them in four kinds, and previews, prints and installs \
TrueType, OpenType and collection font files (*.ttf, *.otf, *.ttc, *.otc) from any folder.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "xdg-utils, qt6-qpa-plugins")
# Unicode's list of blocks spells the Font Map's block names as Unicode writes them; without it
# they are spelled from ICU's names.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "unicode-data")
include(CPack)
