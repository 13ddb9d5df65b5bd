# The Windows program under Wine, as a user meets it, and its installer.
foreach(script windows-play-a-game windows-close-during-a-game)
  add_test(NAME e2e_${script}
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/${script}.sh $<TARGET_FILE:tormelsang>)
endforeach()
add_test(NAME e2e_windows-installer
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/windows-installer.sh ${CMAKE_BINARY_DIR} ${Qt6Core_VERSION})
foreach(script windows-play-a-game windows-close-during-a-game windows-installer)
  # The game's pauses keep a processor busy; Wine's server takes another.
  set_tests_properties(e2e_${script} PROPERTIES TIMEOUT 180 PROCESSORS 2 LABELS display
                       ENVIRONMENT "${WINE_LIBRARIES}")
endforeach()
# About five times what it takes on a loaded machine: about a minute under
# Wine 10, the slower.
set_tests_properties(e2e_windows-installer PROPERTIES TIMEOUT 300)
# As on Linux, the tests that time the game on the screen run alone.
set_tests_properties(e2e_windows-play-a-game e2e_windows-close-during-a-game PROPERTIES RUN_SERIAL ON)
