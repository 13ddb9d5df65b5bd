# The program as a static site for the browser: the page, Qt's loader, the
# program's script and WebAssembly, the icon, and the licences of all it
# carries, installed side by side into one folder that any web server can
# serve (scripts/web installs it into build/web).
#
# Debian's Qt leaves its plugins out of a program unless asked for them: the
# one plugin a page needs is the browser's platform, linked in by name.
# Imported for the whole project, as the program's target is another folder's.
find_package(Qt6QWasmIntegrationPlugin REQUIRED GLOBAL PATHS "${Qt6Gui_DIR}" NO_DEFAULT_PATH)
target_link_libraries(tormelsang PRIVATE Qt6::QWasmIntegrationPlugin_init Qt6::QWasmIntegrationPlugin)
# A handler's pause waits in an event loop, which Qt can suspend into the
# browser only with asyncify (formkit/platform/web/EventPass.cpp). The stack
# is the same 8 MB as on Linux, which the limit on nested games is measured
# against; asyncify keeps the frames it suspends in a room of its own, which
# holds the deepest nesting.
target_link_options(tormelsang PRIVATE -sASYNCIFY -sASYNCIFY_STACK_SIZE=1048576 -sSTACK_SIZE=8MB)
# The program ends as its last window closes, as on the desktop, and the
# page says so (web/index.html): emscripten ends a program only if linked so
# (formkit/platform/web/EventLoop.cpp).
target_link_options(tormelsang PRIVATE -sEXIT_RUNTIME=1)
# Qt's own link options for a page: its loader's entry, its memory.
qt_finalize_target(tormelsang)

install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/web/index.html ${QT6_INSTALL_PREFIX}/plugins/platforms/qtloader.js
              ${CMAKE_BINARY_DIR}/src/tormelsang.js ${CMAKE_BINARY_DIR}/src/tormelsang.wasm
        DESTINATION . COMPONENT ${TORMELSANG_COMPONENT})
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/icons/32.png DESTINATION . RENAME icon.png
        COMPONENT ${TORMELSANG_COMPONENT})
# The face of the text the browser draws (web/index.html), as Qt's own.
set(face /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
if(NOT EXISTS ${face})
  message(FATAL_ERROR "The page carries the face in ${face}: install fonts-dejavu-core")
endif()
install(FILES ${face} DESTINATION fonts COMPONENT ${TORMELSANG_COMPONENT})
install(FILES /usr/share/doc/fonts-dejavu-core/copyright DESTINATION licences RENAME dejavu.txt
        COMPONENT ${TORMELSANG_COMPONENT})
# The licences: the program's own, Qt's texts with where its source comes
# from (scripts/web-qt keeps them beside its build), emscripten's, whose
# runtime the script and the WebAssembly carry, and the face's (above).
set(qt_licences ${QT6_INSTALL_PREFIX}/licences)
if(NOT EXISTS ${qt_licences}/QT-SOURCE.txt)
  message(FATAL_ERROR "The Qt in ${QT6_INSTALL_PREFIX} keeps no licence texts: build it with scripts/web-qt")
endif()
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION licences RENAME LICENSE.txt
        COMPONENT ${TORMELSANG_COMPONENT})
install(DIRECTORY ${qt_licences}/ DESTINATION licences/qt COMPONENT ${TORMELSANG_COMPONENT})
install(FILES /usr/share/doc/emscripten/copyright DESTINATION licences RENAME emscripten.txt
        COMPONENT ${TORMELSANG_COMPONENT})
