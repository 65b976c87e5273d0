# Fails when a file in SOURCE_DIR/FOLDER includes one of our folders that
# Layers.cmake does not let FOLDER use. The compiler cannot see this: every
# folder has all of src/ on its include path.
#   cmake -DSOURCE_DIR=<src> -DFOLDER=<folder> -P CheckLayers.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/IncludeLines.cmake)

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
  tokovnik_read_includes(${file} ${SOURCE_DIR} include)
  file(RELATIVE_PATH shown ${shown_from} ${file})
  foreach(line header found IN ZIP_LISTS include_lines include_headers include_found)
    file(RELATIVE_PATH rel ${SOURCE_DIR} ${found})
    string(REGEX MATCH "^[^/]+/" to "${rel}")
    string(REPLACE "/" "" to "${to}")
    if(to IN_LIST TOKOVNIK_FOLDERS AND NOT to STREQUAL FOLDER AND NOT to IN_LIST uses)
      message(NOTICE "${shown}:${line}: ${FOLDER} may not include ${header} (${why})")
      set(broken TRUE)
    endif()
  endforeach()
endforeach()

if(broken)
  message(FATAL_ERROR "src/${FOLDER} includes folders it may not use (table in cmake/Layers.cmake)")
endif()
