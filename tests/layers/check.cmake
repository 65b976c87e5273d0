cmake_minimum_required(VERSION 3.25)
# Runs the include checks on each folder of the tree under src/ here and
# compares what they reject, and their exit status, with the expected: the
# includes of a folder it may not use, and include cycles inside a folder.
set(expected_model
  "src/model/tblok.cpp:8: model may not include layout/placeblocks.h (model uses nothing of ours)")
set(expected_layout
  "src/layout/placeblocks.h:2: layout may not include ../document/diagramfile.h (layout uses only model)")
set(expected_document)
set(expected_gui
  "src/gui/window.cpp:2: gui may not include cli/dump.h (gui uses only run, pascal, editing, document, layout, model)")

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

# A header and its source file are one unit; a unit that only leads into a
# cycle (pascal/unclosed.h) is no part of it, and a commented include is none.
set(cycles_editing
  "src/editing: include cycle apply -> refusaltext -> apply (apply.cpp:2 includes editing/refusaltext.h, refusaltext.h:2 includes apply.h)")
set(cycles_pascal
  "src/pascal: include cycle codelines -> translator -> codelines (codelines.h:2 includes pascal/translator.h, translator.cpp:2 includes pascal/codelines.h)"
  "src/pascal: include cycle importlexer -> importparser -> pascalimport -> importlexer (importlexer.h:2 includes pascal/importparser.h, importparser.cpp:2 includes pascal/pascalimport.h, pascalimport.h:2 includes importlexer.h)")

foreach(folder model layout document gui editing pascal)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_CURRENT_LIST_DIR}/src -DFOLDER=${folder}
                          -P ${CMAKE_CURRENT_LIST_DIR}/../../cmake/CheckCycles.cmake
                  RESULT_VARIABLE status ERROR_VARIABLE output)
  string(REPLACE "\n" ";" lines "${output}")
  list(FILTER lines INCLUDE REGEX "^src/[a-z]+: include cycle ")
  if(NOT lines STREQUAL "${cycles_${folder}}")
    message(SEND_ERROR "src/${folder}: found\n  ${lines}\ninstead of\n  ${cycles_${folder}}")
  endif()
  if(cycles_${folder} AND status EQUAL 0)
    message(SEND_ERROR "src/${folder}: the cycle check passed")
  elseif(NOT cycles_${folder} AND NOT status EQUAL 0)
    message(SEND_ERROR "src/${folder}: the cycle check failed:\n${output}")
  endif()
endforeach()
