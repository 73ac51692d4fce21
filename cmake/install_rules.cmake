# Where `cmake --install` puts Glyphora: the program in bin/, its help document in
# share/glyphora/ (where the program looks for it beside its own bin folder), the manual page
# and the copyright file where Debian keeps them, and the desktop entry, icons and AppStream
# metainfo where desktops look for them.
install(TARGETS glyphora RUNTIME DESTINATION bin)
install(FILES ${CMAKE_SOURCE_DIR}/docs/GLYPHORA.HTML DESTINATION share/glyphora)
install(FILES ${CMAKE_SOURCE_DIR}/data/glyphora.desktop DESTINATION share/applications)
install(FILES ${CMAKE_SOURCE_DIR}/data/org.glyphora.glyphora.metainfo.xml
        DESTINATION share/metainfo)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/icons/hicolor DESTINATION share/icons)
install(FILES ${CMAKE_SOURCE_DIR}/data/copyright DESTINATION share/doc/glyphora)

# The manual page, with the program's version filled in, compressed as Debian wants it (gzip
# -9, without the file's name and time, so that the same page gives the same bytes). It is
# made with the program, as the install takes the build as it stands.
configure_file(${CMAKE_SOURCE_DIR}/docs/glyphora.1 ${CMAKE_BINARY_DIR}/man/glyphora.1 @ONLY)
add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/man/glyphora.1.gz
    COMMAND gzip -9nf ${CMAKE_BINARY_DIR}/man/glyphora.1 -c > ${CMAKE_BINARY_DIR}/man/glyphora.1.gz
    DEPENDS ${CMAKE_BINARY_DIR}/man/glyphora.1
    COMMENT "Compressing the manual page")
add_custom_target(glyphora_manual_page DEPENDS ${CMAKE_BINARY_DIR}/man/glyphora.1.gz)
add_dependencies(glyphora glyphora_manual_page)
install(FILES ${CMAKE_BINARY_DIR}/man/glyphora.1.gz DESTINATION share/man/man1)
