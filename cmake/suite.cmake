# Helpers shared by the programs' folders.

# test_screen(WxH): the offscreen platform's screen file for a test screen size.
function(test_screen res)
  string(REPLACE "x" ";" wh ${res})
  list(GET wh 0 w)
  list(GET wh 1 h)
  file(WRITE ${TEST_SCREENS_DIR}/${res}.json
    "{\"screens\":[{\"name\":\"s\",\"x\":0,\"y\":0,\"width\":${w},\"height\":${h},\"logicalDpi\":96}]}\n")
endfunction()

# suite_program(NAME STEM SOURCES...): builds program STEM_11 into
# ${CMAKE_BINARY_DIR}/GASPUL/STEM_11/ beside its data file, and installs it
# under GASPUL/STEM_11/ of the install prefix.
function(suite_program target stem)
  set(prog ${stem}_11)
  add_executable(${target} ${ARGN})
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME ${prog}
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/${SUITE_PROGRAMS_DIR}/${prog})
  target_link_libraries(${target} PRIVATE framework)
  install(TARGETS ${target} RUNTIME DESTINATION ${SUITE_PROGRAMS_DIR}/${prog})
  # Its data file (made by the generator with every program's) goes beside it.
  add_dependencies(${target} data_files)
  install(FILES ${CMAKE_BINARY_DIR}/${SUITE_PROGRAMS_DIR}/${prog}/${prog}.KVX
    DESTINATION ${SUITE_PROGRAMS_DIR}/${prog})
endfunction()

# gui_test(NAME SCREEN SOURCES... [LIBS ...]): a headless QtTest/GoogleTest
# program run on the offscreen platform with the given screen (e.g. 1920x1080).
function(gui_test name screen)
  cmake_parse_arguments(GT "" "" "LIBS;ENV" ${ARGN})
  add_executable(${name} ${GT_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${GT_LIBS} Qt6::Test)
  add_test(NAME ${name} COMMAND ${name} -platform offscreen:configfile=${TEST_SCREENS_DIR}/${screen}.json)
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${TEST_SCREENS_DIR}/${screen}.json;${GT_ENV}"
    TIMEOUT 300)
endfunction()

# kvx_data_file(STEM DIR [DIRECTIONS]): makes DIR/STEM.KVX with the generator
# at build time, as part of the target data_files.
function(kvx_data_file stem dir)
  set(kind intervals)
  if("DIRECTIONS" IN_LIST ARGN)
    set(kind directions)
  endif()
  set(out ${dir}/${stem}.KVX)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND kvxgen ${kind} ${stem} ${out}
    DEPENDS kvxgen
    COMMENT "Generating ${stem}.KVX")
  set_property(GLOBAL APPEND PROPERTY SUITE_DATA_FILES ${out})
endfunction()

# x11_test(NAME TARGET SCREEN): runs a GUI test program on a real X server
# (Xvfb) with Qt's xcb platform, when xvfb-run is there.
find_program(XVFB_RUN xvfb-run)
function(x11_test name target screen)
  if(NOT XVFB_RUN)
    return()
  endif()
  string(REPLACE "x" ";" wh ${screen})
  list(GET wh 0 w)
  list(GET wh 1 h)
  add_test(NAME ${name} COMMAND ${XVFB_RUN} -a -s "-screen 0 ${w}x${h}x24" $<TARGET_FILE:${target}> -platform xcb)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb" RESOURCE_LOCK xvfb TIMEOUT 300)
endfunction()

# wm_test(NAME TARGET SCREEN): runs a test program on an X screen of its own
# (Xvfb) under a window manager (icewm), both started and stopped by the
# test; skipped (77) when they are missing.
set(WITH_WINDOW_MANAGER ${CMAKE_CURRENT_LIST_DIR}/../toolkit/tests/support/with_window_manager.sh)
function(wm_test name target screen)
  add_test(NAME ${name} COMMAND bash ${WITH_WINDOW_MANAGER} ${screen} $<TARGET_FILE:${target}> -platform xcb)
  set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77 ENVIRONMENT "QT_QPA_PLATFORM=xcb" TIMEOUT 120)
endfunction()
