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

# Code of a static library that also goes into the shared library the Android app loads
# (libbounce_arena.so) must be position independent. That library shows only its JNI entry
# points, so nothing of ours can be interposed, and the compiler may inline and call our
# functions directly as it does in a program.
function(bounce_linkable_into_shared target)
  set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  target_compile_options(${target} PRIVATE -fno-semantic-interposition)
endfunction()
