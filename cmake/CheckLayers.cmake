# Fails when a file in SOURCE_DIR/FOLDER includes one of our folders that
# Layers.cmake does not let FOLDER use. The compiler cannot see this: every
# folder has all of src/ on its include path.
#   cmake -DSOURCE_DIR=<src> -DFOLDER=<folder> -P CheckLayers.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)

if(NOT FOLDER IN_LIST TOKOVNIK_FOLDERS)
  message(FATAL_ERROR "src/${FOLDER} has no row in cmake/Layers.cmake")
endif()
set(uses ${TOKOVNIK_USES_${FOLDER}})
if(uses)
  list(JOIN uses ", " why)
  set(why "${FOLDER} uses only ${why}")
else()
  set(why "${FOLDER} uses nothing of ours")
endif()

get_filename_component(shown_from ${SOURCE_DIR} DIRECTORY)
file(GLOB files ${SOURCE_DIR}/${FOLDER}/*.cpp ${SOURCE_DIR}/${FOLDER}/*.h)
set(broken FALSE)
foreach(file IN LISTS files)
  file(READ ${file} text)
  # One list item per line, numbered as the compiler numbers them: these
  # characters would join or split lines, and no include path holds them.
  foreach(c ";" "[" "]" "\\")
    string(REPLACE "${c}" "" text "${text}")
  endforeach()
  string(REPLACE "\n" ";" lines "${text}")
  get_filename_component(dir ${file} DIRECTORY)
  file(RELATIVE_PATH shown ${shown_from} ${file})
  set(n 0)
  foreach(line IN LISTS lines)
    math(EXPR n "${n} + 1")
    # <...> names a system or Qt header.
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
      continue()
    endif()
    set(header ${CMAKE_MATCH_1})
    # Where the compiler finds it: beside the file, else under src/.
    if(EXISTS ${dir}/${header})
      set(found ${dir}/${header})
    else()
      set(found ${SOURCE_DIR}/${header})
    endif()
    cmake_path(NORMAL_PATH found)
    file(RELATIVE_PATH rel ${SOURCE_DIR} ${found})
    string(REGEX MATCH "^[^/]+/" to "${rel}")
    string(REPLACE "/" "" to "${to}")
    if(to IN_LIST TOKOVNIK_FOLDERS AND NOT to STREQUAL FOLDER AND NOT to IN_LIST uses)
      message(NOTICE "${shown}:${n}: ${FOLDER} may not include ${header} (${why})")
      set(broken TRUE)
    endif()
  endforeach()
endforeach()

if(broken)
  message(FATAL_ERROR "src/${FOLDER} includes folders it may not use (table in cmake/Layers.cmake)")
endif()
