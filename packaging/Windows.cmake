# The program with Qt's libraries and the plugins it loads, the
# compiler's runtime and the licence, side by side as Windows programs are
# installed; an installer with a Start-menu entry and an uninstaller, and a
# zip to run from anywhere.
install(TARGETS tormelsang RUNTIME DESTINATION . COMPONENT ${TORMELSANG_COMPONENT})
install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
        DESTINATION . COMPONENT ${TORMELSANG_COMPONENT})
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms COMPONENT ${TORMELSANG_COMPONENT})
install(FILES $<TARGET_FILE:Qt6::QModernWindowsStylePlugin> DESTINATION styles COMPONENT ${TORMELSANG_COMPONENT})

# The compiler's runtime libraries, stripped as the rest is. Stripping stamps
# a Windows library with the time it ran at, unless told one: the same zero
# the linker leaves in the program.
set(runtime)
foreach(library libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${library}
                  OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${found}" OR NOT EXISTS "${found}")
    message(FATAL_ERROR "The compiler's runtime library ${library} was not found")
  endif()
  add_custom_command(OUTPUT ${library}
    COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=0 ${CMAKE_STRIP} --strip-unneeded -o ${library} ${found}
    DEPENDS ${found}
    VERBATIM)
  list(APPEND runtime ${CMAKE_CURRENT_BINARY_DIR}/${library})
endforeach()
add_custom_target(compiler_runtime ALL DEPENDS ${runtime})
install(FILES ${runtime} DESTINATION . COMPONENT ${TORMELSANG_COMPONENT})
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt COMPONENT ${TORMELSANG_COMPONENT})

set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/commit-times.cmake)
# The installer would store the time of every file it packs, among them the
# page settings CPack writes after that script has run; installed files take
# the time they are installed at instead.
set(CPACK_NSIS_DEFINES "SetDateSave off")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Eight children in a circle count out a rhyme")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Tormelsang)
# A 64-bit installer for a 64-bit program, which goes where Windows keeps
# those.
set(CPACK_NSIS_EXECUTABLE ${CMAKE_CURRENT_SOURCE_DIR}/makensis-64-bit)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_PACKAGE_EXECUTABLES tormelsang Tormelsang)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_INSTALLED_ICON_NAME tormelsang.exe)
set(CPACK_NSIS_DISPLAY_NAME Tormelsang)
set(CPACK_NSIS_PACKAGE_NAME Tormelsang)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
