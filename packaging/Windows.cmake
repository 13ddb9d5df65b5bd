# The program with Qt's libraries and the plugins it loads, the
# compiler's runtime, the program's licence and the licences of all it ships,
# side by side as Windows programs are installed; an installer with a
# Start-menu entry and an uninstaller, and a zip to run from anywhere.
install(TARGETS tormelsang RUNTIME DESTINATION . COMPONENT ${TORMELSANG_COMPONENT})

# Each shipped part of Qt is named as Qt's bill of materials names it, which
# lists what is built into it and under which licences.
set(qt_components)
set(qt_built)
foreach(library Core Gui Widgets)
  install(FILES $<TARGET_FILE:Qt6::${library}> DESTINATION . COMPONENT ${TORMELSANG_COMPONENT})
  list(APPEND qt_components --qt-component SPDXRef-Package-qtbase-qt-module-${library})
  list(APPEND qt_built --qt-built $<TARGET_FILE_NAME:Qt6::${library}>)
endforeach()
foreach(plugin platforms/QWindowsIntegrationPlugin styles/QModernWindowsStylePlugin)
  cmake_path(GET plugin PARENT_PATH folder)
  cmake_path(GET plugin FILENAME name)
  install(FILES $<TARGET_FILE:Qt6::${name}> DESTINATION ${folder} COMPONENT ${TORMELSANG_COMPONENT})
  list(APPEND qt_components --qt-component SPDXRef-Package-qtbase-qt-plugin-${name})
  list(APPEND qt_built --qt-built ${folder}/$<TARGET_FILE_NAME:Qt6::${name}>)
endforeach()

# The compiler's runtime libraries, stripped as the rest is. Stripping stamps
# a Windows library with the time it ran at, unless told one: the same zero
# the linker leaves in the program.
set(runtime)
set(from_debian)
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
  list(APPEND from_debian ${found})
endforeach()
add_custom_target(compiler_runtime ALL DEPENDS ${runtime})
install(FILES ${runtime} DESTINATION . COMPONENT ${TORMELSANG_COMPONENT})
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt COMPONENT ${TORMELSANG_COMPONENT})

# The licence texts of Qt, of the compiler's runtime and of the installer's
# own code, taken from this machine when the program is built:
# scripts/windows-qt keeps Qt's beside its build.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(qt_sbom ${QT6_INSTALL_PREFIX}/sbom/qtbase-${Qt6Core_VERSION}.spdx)
set(qt_licences ${QT6_INSTALL_PREFIX}/licences)
if(NOT EXISTS ${qt_sbom} OR NOT EXISTS ${qt_licences}/copyright)
  message(FATAL_ERROR "The Qt in ${QT6_INSTALL_PREFIX} keeps no bill of materials or licence texts: "
                      "build it with scripts/windows-qt")
endif()
# Qt's libraries are shipped under the LGPL, which asks for their source to be
# offered with them: Debian's source package they are built from, which
# scripts/windows-qt keeps, goes beside the packages, in qt6-base-source, and
# licences/qt6-base/SOURCE.txt names it.
file(GLOB qt_source_description ${TORMELSANG_QT_SOURCE}/*.dsc)
if(NOT qt_source_description MATCHES "^[^;]+$")
  message(FATAL_ERROR "'${TORMELSANG_QT_SOURCE}' holds no one source package of Qt: "
                      "configure with TORMELSANG_QT_SOURCE set by scripts/windows-env")
endif()
file(GLOB qt_source_files ${TORMELSANG_QT_SOURCE}/*)
set(qt_source_offered ${CMAKE_BINARY_DIR}/qt6-base-source)
set(qt_source_copies)
foreach(file ${qt_source_files})
  cmake_path(GET file FILENAME name)
  list(APPEND qt_source_copies ${qt_source_offered}/${name})
endforeach()
# What an earlier Qt's source left there goes.
add_custom_command(OUTPUT ${qt_source_copies}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${qt_source_offered}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${qt_source_offered}
  COMMAND ${CMAKE_COMMAND} -E copy ${qt_source_files} ${qt_source_offered}
  DEPENDS ${qt_source_files}
  VERBATIM)
add_custom_target(qt_source ALL DEPENDS ${qt_source_copies})
# The installer's own code, which its uninstaller is, comes from NSIS.
find_program(MAKENSIS makensis REQUIRED)
list(APPEND from_debian ${MAKENSIS})
# The licences of what comes from Debian are in its packages' copyright files.
set(packages)
foreach(file ${from_debian})
  file(REAL_PATH ${file} file)
  execute_process(COMMAND dpkg-query --search ${file} OUTPUT_VARIABLE package COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX REPLACE "^([^:, ]+).*" "\\1" package "${package}")
  list(APPEND packages ${package})
endforeach()
list(REMOVE_DUPLICATES packages)
set(copyrights)
set(copyright_arguments)
foreach(package ${packages})
  list(APPEND copyrights /usr/share/doc/${package}/copyright)
  list(APPEND copyright_arguments --debian-copyright ${package}=/usr/share/doc/${package}/copyright)
endforeach()
set(licences ${CMAKE_CURRENT_BINARY_DIR}/licences)
add_custom_command(OUTPUT ${licences}/qt6-base/NOTICE.txt
  COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/windows-licences.py ${licences}
          --qt-sbom ${qt_sbom} --qt-licences ${qt_licences} ${qt_components}
          --qt-source ${qt_source_description} ${qt_built} ${copyright_arguments}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/windows-licences.py ${qt_sbom} ${qt_licences}/copyright ${qt_source_files}
          ${copyrights}
  VERBATIM)
add_custom_target(licences ALL DEPENDS ${licences}/qt6-base/NOTICE.txt)
install(DIRECTORY ${licences}/ DESTINATION licences COMPONENT ${TORMELSANG_COMPONENT})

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
