# Where `cmake --install` puts Glyphora: the program in bin/, its help document in
# share/glyphora/ (where the program looks for it beside its own bin folder), and the desktop
# entry, icons and AppStream metainfo where desktops look for them.
install(TARGETS glyphora RUNTIME DESTINATION bin)
install(FILES ${CMAKE_SOURCE_DIR}/docs/GLYPHORA.HTML DESTINATION share/glyphora)
install(FILES ${CMAKE_SOURCE_DIR}/data/glyphora.desktop DESTINATION share/applications)
install(FILES ${CMAKE_SOURCE_DIR}/data/org.glyphora.glyphora.metainfo.xml
        DESTINATION share/metainfo)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/icons/hicolor DESTINATION share/icons)
