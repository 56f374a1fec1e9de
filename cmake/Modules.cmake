# Libraries are made of every source file under their folders, so adding a file needs no
# edit here. `bounce_sources(OUT dir... EXCLUDE pattern...)` collects them.
function(bounce_sources out)
  cmake_parse_arguments(ARG "" "" "DIRS;EXCLUDE" ${ARGN})
  set(files)
  foreach(dir ${ARG_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND files ${found})
  endforeach()
  foreach(pattern ${ARG_EXCLUDE})
    list(FILTER files EXCLUDE REGEX "${pattern}")
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()
