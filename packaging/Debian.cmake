# The program, its desktop entry, metainfo, icon, manual page and
# documents, where Debian keeps them, and the package's settings.
include(GNUInstallDirs)

set(APP_ID ${TORMELSANG_APP_ID})

# Where Debian puts games.
install(TARGETS tormelsang RUNTIME DESTINATION games COMPONENT ${TORMELSANG_COMPONENT})
install(FILES ${APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT ${TORMELSANG_COMPONENT})
# Software centres show a homepage and a screenshot, and the project has no
# address of its own for either: whoever publishes the package names them,
# the screenshot being docs/window.png where they put it. By default the
# metainfo names neither, so that no validator or software centre reaches
# for an address that leads nowhere.
set(TORMELSANG_HOMEPAGE "" CACHE STRING "The homepage the AppStream metainfo names, if any")
set(TORMELSANG_SCREENSHOT "" CACHE STRING "The address of a picture of the window the metainfo names, if any")
set(METAINFO_ADDRESSES "")
if(TORMELSANG_HOMEPAGE)
  string(APPEND METAINFO_ADDRESSES "\n  <url type=\"homepage\">${TORMELSANG_HOMEPAGE}</url>")
endif()
if(TORMELSANG_SCREENSHOT)
  string(APPEND METAINFO_ADDRESSES "\n  <screenshots>\n    <screenshot type=\"default\">\n"
         "      <caption>The eight places round the rhyme, one of them lit</caption>\n"
         "      <image>${TORMELSANG_SCREENSHOT}</image>\n    </screenshot>\n  </screenshots>")
endif()
configure_file(${APP_ID}.metainfo.xml ${APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
        COMPONENT ${TORMELSANG_COMPONENT})
install(FILES ${APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        COMPONENT ${TORMELSANG_COMPONENT})
# Beside the scalable icon, the sizes a panel or a menu asks for, the
# smallest drawn again on the pixel grid: a theme takes a picture of the
# size it needs before it scales one.
foreach(size ${TORMELSANG_ICON_SIZES})
  install(FILES icons/${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${APP_ID}.png COMPONENT ${TORMELSANG_COMPONENT})
endforeach()

# The manual pages, English and German, name the version they describe.
configure_file(tormelsang.6.in man/man6/tormelsang.6 @ONLY)
configure_file(tormelsang.de.6.in man/de/man6/tormelsang.6 @ONLY)
configure_file(changelog doc/changelog COPYONLY)

# The manual pages and the changelog, compressed as Debian keeps them: at the
# highest level, without a time stamp.
set(compressed)
foreach(document man/man6/tormelsang.6 man/de/man6/tormelsang.6 doc/changelog)
  add_custom_command(OUTPUT ${document}.gz
    COMMAND gzip -9nc ${document} > ${document}.gz
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/${document}
    VERBATIM)
  list(APPEND compressed ${CMAKE_CURRENT_BINARY_DIR}/${document}.gz)
endforeach()
add_custom_target(compressed_documents ALL DEPENDS ${compressed})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/man/man6/tormelsang.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6
        COMPONENT ${TORMELSANG_COMPONENT})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/man/de/man6/tormelsang.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/de/man6
        COMPONENT ${TORMELSANG_COMPONENT})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/doc/changelog.gz copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tormelsang COMPONENT ${TORMELSANG_COMPONENT})

# The Debian package's own settings: cpack -G DEB in the build folder.
set(CPACK_GENERATOR DEB)
# Debian requires a maintainer with an address, and the project has none to
# give: whoever makes the package names themselves, as Debian's tools take
# them from DEBFULLNAME and DEBEMAIL. The default's reserved domain reaches
# nobody.
if(DEFINED ENV{DEBFULLNAME} AND DEFINED ENV{DEBEMAIL})
  set(maintainer "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
else()
  set(maintainer "Tormelsang developers <developers@tormelsang.invalid>")
endif()
set(TORMELSANG_MAINTAINER "${maintainer}" CACHE STRING "The Debian package's maintainer: name <address>")
set(CPACK_PACKAGE_CONTACT "${TORMELSANG_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "counting-out rhyme among eight children in a circle")
set(CPACK_PACKAGE_DESCRIPTION
  "Eight children sit in a circle and count out the rhyme “ein Blatt fällt ab”.\n The child the last word reaches leaves, until the circle is empty.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# A package is built for the Debian release it is built on, with that
# release's libraries; its version says which, so that the packages for
# each release can sit side by side and one upgrades to the next.
cmake_host_system_information(RESULT debian_release QUERY DISTRIB_VERSION_ID)
if(debian_release MATCHES "^[0-9]+$")
  set(CPACK_DEBIAN_PACKAGE_VERSION "${PROJECT_VERSION}+deb${debian_release}")
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt only recommends its platform plugins, and without them no
# window can open. DejaVu Sans stands in for the design's face and fits its
# text in its boxes. The scale is set, and -geometry read, through Qt's own
# interface, which holds for one version of it only: its library names that version
# (Debian 12 calls it qt6-base-abi, 13 qt6-base-private-abi).
execute_process(COMMAND dpkg-query -W "-f=\${Provides}\n" "libqt6core6*" OUTPUT_VARIABLE qt_provides ERROR_QUIET)
string(REGEX MATCH "qt6-base(-private)?-abi \\(= [^)]+\\)" qt_abi "${qt_provides}")
if(NOT qt_abi)
  message(FATAL_ERROR "Qt's library names no version of its interface: ${qt_provides}")
endif()
# Where the library's symbols already demand that version, the package's
# computed dependencies name it, and once is enough.
file(GLOB qt_symbols /var/lib/dpkg/info/libqt6core6*.symbols)
set(qt_demanded)
if(qt_symbols)
  file(STRINGS ${qt_symbols} qt_demanded REGEX "qt6-base")
endif()
string(FIND "${qt_demanded}" "${qt_abi}" qt_abi_demanded)
if(qt_abi_demanded EQUAL -1)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-core, ${qt_abi}")
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-core")
endif()
# Without it a Wayland session runs the program through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
