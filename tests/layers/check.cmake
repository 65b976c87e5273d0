cmake_minimum_required(VERSION 3.25)
# Runs the include check on each folder of the tree under src/ here and
# compares the includes it rejects, and its exit status, with the expected.
set(expected_model
  "src/model/tblok.cpp:8: model may not include layout/placeblocks.h (model uses nothing of ours)")
set(expected_layout
  "src/layout/placeblocks.h:2: layout may not include ../document/diagramfile.h (layout uses only model)")
set(expected_document)
set(expected_gui
  "src/gui/window.cpp:2: gui may not include cli/dump.h (gui uses only run, compare, pascal, editing, document, layout, model)")

foreach(folder model layout document gui)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_CURRENT_LIST_DIR}/src -DFOLDER=${folder}
                          -P ${CMAKE_CURRENT_LIST_DIR}/../../cmake/CheckLayers.cmake
                  RESULT_VARIABLE status ERROR_VARIABLE output)
  string(REPLACE "\n" ";" lines "${output}")
  list(FILTER lines INCLUDE REGEX "^src/.*:[0-9]+: ")
  if(NOT lines STREQUAL "${expected_${folder}}")
    message(SEND_ERROR "src/${folder}: rejected\n  ${lines}\ninstead of\n  ${expected_${folder}}")
  endif()
  if(expected_${folder} AND status EQUAL 0)
    message(SEND_ERROR "src/${folder}: the check passed")
  elseif(NOT expected_${folder} AND NOT status EQUAL 0)
    message(SEND_ERROR "src/${folder}: the check failed:\n${output}")
  endif()
endforeach()
