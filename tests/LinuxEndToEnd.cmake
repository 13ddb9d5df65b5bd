# The reader that answers the end-to-end tests' questions about the screen;
# importing it leaves no compiled copy in the source tree (-B).
add_test(NAME e2e_pixels COMMAND /usr/bin/python3 -B ${CMAKE_CURRENT_SOURCE_DIR}/e2e/test_pixels.py)

# The scripts' own arguments, which need neither the program nor a display.
add_test(NAME scripts_arguments COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/scripts/arguments.sh)

# An end-to-end test that lacks a tool ends at once, saying what to install;
# it never gets as far as starting a server.
add_test(NAME e2e_missing-tools COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/missing-tools.sh)

# The real program, as a user meets it.
foreach(script play-a-game close-during-a-game destroyed-from-outside assistive-technology fits-the-screen
               start-up-failures wayland-play-a-game placement fonts held-keys small-stack)
  add_test(NAME e2e_${script}
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/${script}.sh $<TARGET_FILE:tormelsang>)
  # A game keeps a processor busy (its pauses poll the clock), and the screen
  # is read back while it plays: give each its own pair of processors.
  set_tests_properties(e2e_${script} PROPERTIES TIMEOUT 90 PROCESSORS 2 LABELS display)
endforeach()
# These time the game on the screen against its deadlines: nothing else of
# the test run may take the processors from them.
set_tests_properties(e2e_play-a-game e2e_close-during-a-game e2e_wayland-play-a-game e2e_held-keys
                     PROPERTIES RUN_SERIAL ON)

# The desktops' own window managers and compositors, GNOME's mutter and
# Plasma's KWin, on X11 and on Wayland. On X11 they composite and time the
# game on the screen, a renderer in software drawing every frame: nothing
# else may take the processors from them.
foreach(desktop mutter kwin)
  foreach(display x11 wayland)
    add_test(NAME e2e_${desktop}-${display}
      COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/desktop-${display}.sh ${desktop} $<TARGET_FILE:tormelsang>)
    set_tests_properties(e2e_${desktop}-${display} PROPERTIES TIMEOUT 150 PROCESSORS 2 LABELS display
                         SKIP_RETURN_CODE 77)
  endforeach()
  set_tests_properties(e2e_${desktop}-x11 PROPERTIES RUN_SERIAL ON)
endforeach()
# On Wayland the program ends through Mesa's EGL, whose driver leaves a
# block of its own behind (tests/lsan.supp). There the sanitizers record each
# allocation's whole stack, not only its frame-pointer chain, which stops
# inside the driver before the frames that name the block. These tests take
# a second or two longer for it; the Qt tests, which allocate far more,
# would take three times as long.
set_tests_properties(e2e_wayland-play-a-game e2e_mutter-wayland e2e_kwin-wayland PROPERTIES
                     ENVIRONMENT_MODIFICATION "ASAN_OPTIONS=string_append::fast_unwind_on_malloc=0")

# What users get is an optimised build: installed, packaged, judged. In a
# debug configuration (the sanitizers' among them) these report themselves
# skipped, whichever generator chose the configuration: bash runs the script
# after "--", or in Debug "exit 77" in its place.
set(skipped_in_debug "$<IF:$<CONFIG:Debug>,-c;exit 77,-->")
add_test(NAME install
  COMMAND bash "${skipped_in_debug}" ${CMAKE_CURRENT_SOURCE_DIR}/install/install.sh ${CMAKE_BINARY_DIR}
          ${CMAKE_CURRENT_BINARY_DIR}/install-root ${CMAKE_CURRENT_SOURCE_DIR}/install/installed-files.sh ${PROJECT_VERSION}
  COMMAND_EXPAND_LISTS)
add_test(NAME package
  COMMAND bash "${skipped_in_debug}" ${CMAKE_CURRENT_SOURCE_DIR}/install/package.sh ${CMAKE_BINARY_DIR}
          ${CMAKE_CURRENT_SOURCE_DIR}/install/installed-files.sh ${PROJECT_VERSION}
  COMMAND_EXPAND_LISTS)
set_tests_properties(install package PROPERTIES SKIP_RETURN_CODE 77)
set_tests_properties(package PROPERTIES TIMEOUT 120)

# Both manual pages, English and German, document every option the program
# answers and every status it ends with.
add_test(NAME manual-pages
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/install/manual-pages.sh $<TARGET_FILE:tormelsang>
          ${CMAKE_BINARY_DIR}/packaging/man/man6/tormelsang.6 ${CMAKE_BINARY_DIR}/packaging/man/de/man6/tormelsang.6)
set_tests_properties(manual-pages PROPERTIES TIMEOUT 60)

# What assistive technology hears depends on Qt's version.
add_test(NAME e2e_hears-a-game
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/hears-a-game.sh $<TARGET_FILE:tormelsang> ${Qt6_VERSION})
set_tests_properties(e2e_hears-a-game PROPERTIES TIMEOUT 90 PROCESSORS 2 RUN_SERIAL ON LABELS display)
# What a screen reader says of it, where Orca is installed.
add_test(NAME e2e_screen-reader-speaks
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/screen-reader-speaks.sh $<TARGET_FILE:tormelsang>)
set_tests_properties(e2e_screen-reader-speaks PROPERTIES TIMEOUT 90 PROCESSORS 2 RUN_SERIAL ON LABELS display
                     SKIP_RETURN_CODE 77)
