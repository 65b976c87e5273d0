cmake_minimum_required(VERSION 3.25)
# Runs the include checks on each folder of the tree under src/ here and
# compares what they reject, and their exit status, with the expected: the
# includes of a folder it may not use (CheckLayers.cmake), and include cycles
# inside a folder (CheckCycles.cmake).
set(folders model layout document render gui cli editing pascal)

set(layers_model
  "src/model/tblok.cpp:8: model may not include layout/placeblocks.h (model uses nothing of ours)")
set(layers_layout
  "src/layout/placeblocks.h:2: layout may not include ../document/diagramfile.h (layout uses only model)")
set(layers_render
  "src/render/scenepainter.cpp:3: render may not include gui/qtui.h (render uses only run, pascal, editing, document, layout, model)")
set(layers_gui
  "src/gui/window.cpp:2: gui may not include cli/dump.h (gui uses only render, grading, run, compare, pascal, editing, document, layout, model)")
set(layers_cli
  "src/cli/main.cpp:2: cli may not include gui/printing.h (cli uses only render, grading, run, compare, pascal, editing, document, layout, model)")

# A header and its source file are one unit; a unit that only leads into a
# cycle (pascal/unclosed.h) is no part of it, and a commented include is none.
set(cycles_editing
  "src/editing: include cycle apply -> refusaltext -> apply (apply.cpp:2 includes editing/refusaltext.h, refusaltext.h:2 includes apply.h)")
set(cycles_pascal
  "src/pascal: include cycle codelines -> translator -> codelines (codelines.h:2 includes pascal/translator.h, translator.cpp:2 includes pascal/codelines.h)"
  "src/pascal: include cycle importlexer -> importparser -> pascalimport -> importlexer (importlexer.h:2 includes pascal/importparser.h, importparser.cpp:2 includes pascal/pascalimport.h, pascalimport.h:2 includes importlexer.h)")

# What `script` rejects in each folder, its lines picked by `pattern`, against
# the list <what>_<folder>; a check that rejects nothing must pass.
function(expect script pattern what)
  foreach(folder IN LISTS folders)
    execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_CURRENT_LIST_DIR}/src -DFOLDER=${folder}
                            -P ${CMAKE_CURRENT_LIST_DIR}/../../cmake/${script}
                    RESULT_VARIABLE status ERROR_VARIABLE output)
    string(REPLACE "\n" ";" lines "${output}")
    list(FILTER lines INCLUDE REGEX "${pattern}")
    if(NOT lines STREQUAL "${${what}_${folder}}")
      message(SEND_ERROR "${script} on src/${folder}: rejected\n  ${lines}\ninstead of\n  ${${what}_${folder}}")
    endif()
    if(${what}_${folder} AND status EQUAL 0)
      message(SEND_ERROR "${script} on src/${folder}: the check passed")
    elseif(NOT ${what}_${folder} AND NOT status EQUAL 0)
      message(SEND_ERROR "${script} on src/${folder}: the check failed:\n${output}")
    endif()
  endforeach()
endfunction()

expect(CheckLayers.cmake "^src/.*:[0-9]+: " layers)
expect(CheckCycles.cmake "^src/[a-z]+: include cycle " cycles)
