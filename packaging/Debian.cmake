# The program, its desktop entry, metainfo, icon, manual page and
# documents, where Debian keeps them, and the package's settings.
include(GNUInstallDirs)

set(APP_ID org.tormelsang.tormelsang)

# Where Debian puts games.
install(TARGETS tormelsang RUNTIME DESTINATION games COMPONENT ${TORMELSANG_COMPONENT})
install(FILES ${APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT ${TORMELSANG_COMPONENT})
install(FILES ${APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT ${TORMELSANG_COMPONENT})
install(FILES ${APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        COMPONENT ${TORMELSANG_COMPONENT})

# The manual page and the changelog, compressed as Debian keeps them: at the
# highest level, without a time stamp.
set(compressed)
foreach(document tormelsang.6 changelog)
  add_custom_command(OUTPUT ${document}.gz
    COMMAND gzip -9nc ${CMAKE_CURRENT_SOURCE_DIR}/${document} > ${document}.gz
    DEPENDS ${document}
    VERBATIM)
  list(APPEND compressed ${CMAKE_CURRENT_BINARY_DIR}/${document}.gz)
endforeach()
add_custom_target(compressed_documents ALL DEPENDS ${compressed})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/tormelsang.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6
        COMPONENT ${TORMELSANG_COMPONENT})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tormelsang COMPONENT ${TORMELSANG_COMPONENT})

# The Debian package's own settings: cpack -G DEB in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_CONTACT "Tormelsang developers <developers@tormelsang.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "counting-out rhyme among eight children in a circle")
set(CPACK_PACKAGE_DESCRIPTION
  "Eight children sit in a circle and count out the rhyme “ein Blatt fällt ab”.\n The child the last word reaches leaves, until the circle is empty.")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://tormelsang.org/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The toolkit only recommends its platform plugins, and without them no
# window can open.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
# Without it a Wayland session runs the program through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
