# Installs the build into a scratch prefix: the file of directions must lie
# in the emission program's folder, as the build made it.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()
set(installed ${PREFIX}/${PROGRAMS}/BREXOT_11/DIRRAY_11.KVX)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${installed} ${BUILD}/${PROGRAMS}/BREXOT_11/DIRRAY_11.KVX
  RESULT_VARIABLE same)
file(REMOVE_RECURSE ${PREFIX})
if(NOT same EQUAL 0)
  message(FATAL_ERROR "${installed} is missing or differs from the built file")
endif()
