# The reader that answers the end-to-end tests' questions about the screen.
add_test(NAME e2e_pixels COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/e2e/test_pixels.py)

# The real program, as a user meets it.
foreach(script play-a-game close-during-a-game destroyed-from-outside assistive-technology fits-the-screen
               start-up-failures wayland-play-a-game)
  add_test(NAME e2e_${script}
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/${script}.sh $<TARGET_FILE:kolvan12_P_Tormelsang>)
  # A game keeps a processor busy (its pauses poll the clock), and the screen
  # is read back while it plays: give each its own pair of processors.
  set_tests_properties(e2e_${script} PROPERTIES TIMEOUT 90 PROCESSORS 2)
endforeach()
# These time the game on the screen against its deadlines: nothing else of
# the test run may take the processors from them.
set_tests_properties(e2e_play-a-game e2e_close-during-a-game e2e_wayland-play-a-game PROPERTIES RUN_SERIAL ON)

# What users get is the release build: installed, packaged, judged.
if(NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  add_test(NAME install
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/install/install.sh ${CMAKE_BINARY_DIR} ${CMAKE_CURRENT_BINARY_DIR}/install-root
            ${CMAKE_CURRENT_SOURCE_DIR}/install/installed-files.sh)
  add_test(NAME package
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/install/package.sh ${CMAKE_BINARY_DIR}
            ${CMAKE_CURRENT_SOURCE_DIR}/install/installed-files.sh)
  set_tests_properties(package PROPERTIES TIMEOUT 120)
endif()
