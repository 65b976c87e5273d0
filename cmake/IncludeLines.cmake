# The includes of our own headers in one file, as the include checks read
# them: FILE's lines `#include "..."`, each with its line number and the file
# the compiler finds for it, beside FILE or else under SOURCE_DIR. Sets
# <prefix>_lines, <prefix>_headers and <prefix>_found, one item each per
# include, in the file's order. A <...> include names a system or Qt header.
function(tokovnik_read_includes file source_dir prefix)
  file(READ ${file} text)
  # One list item per line, numbered as the compiler numbers them: these
  # characters would join or split lines, and no include path holds them.
  foreach(c ";" "[" "]" "\\")
    string(REPLACE "${c}" "" text "${text}")
  endforeach()
  string(REPLACE "\n" ";" lines "${text}")
  get_filename_component(dir ${file} DIRECTORY)
  set(numbers)
  set(headers)
  set(found)
  set(n 0)
  foreach(line IN LISTS lines)
    math(EXPR n "${n} + 1")
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
      continue()
    endif()
    set(header ${CMAKE_MATCH_1})
    if(EXISTS ${dir}/${header})
      set(path ${dir}/${header})
    else()
      set(path ${source_dir}/${header})
    endif()
    cmake_path(NORMAL_PATH path)
    list(APPEND numbers ${n})
    list(APPEND headers ${header})
    list(APPEND found ${path})
  endforeach()
  set(${prefix}_lines ${numbers} PARENT_SCOPE)
  set(${prefix}_headers ${headers} PARENT_SCOPE)
  set(${prefix}_found ${found} PARENT_SCOPE)
endfunction()
