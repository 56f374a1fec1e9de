# The include rules between the layers, checked on every build that touches a source file:
#   - engine/ includes only the engine ("engine/...") and system headers, never the game;
#   - src/ never includes a render backend (the headless or SDL2 renderer, SDL itself):
#     only desktop/, tools/ and tests pick one.
# Include paths alone cannot tell these apart (the source root is on every path), so the
# include lines themselves are read.
#
# Run as a script (cmake -DROOT=<source root> -DSTAMP=<file> -P LayerCheck.cmake) it checks
# and, when all is well, touches STAMP; included from the build it adds that step.

function(bounce_layer_violations root out)
  set(found)
  file(GLOB_RECURSE engine_files ${root}/engine/*.h ${root}/engine/*.cpp)
  foreach(file ${engine_files})
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${lines})
      if(NOT line MATCHES "\"engine/")
        file(RELATIVE_PATH rel ${root} ${file})
        list(APPEND found "${rel}: ${line} (the engine includes only engine headers)")
      endif()
    endforeach()
  endforeach()
  file(GLOB_RECURSE core_files ${root}/src/*.h ${root}/src/*.cpp)
  foreach(file ${core_files})
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](engine/render/(sdl|headless)/|SDL)")
    foreach(line ${lines})
      file(RELATIVE_PATH rel ${root} ${file})
      list(APPEND found "${rel}: ${line} (the game core picks no render backend)")
    endforeach()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  bounce_layer_violations(${ROOT} violations)
  if(violations)
    list(JOIN violations "\n  " text)
    message(FATAL_ERROR "include rules between the layers broken:\n  ${text}")
  endif()
  file(TOUCH ${STAMP})
  return()
endif()

option(BOUNCE_LAYER_CHECK "Check the include rules between engine/ and src/ on every build" ON)
if(BOUNCE_LAYER_CHECK)
  file(GLOB_RECURSE layer_sources CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/engine/*.h ${CMAKE_SOURCE_DIR}/engine/*.cpp
       ${CMAKE_SOURCE_DIR}/src/*.h ${CMAKE_SOURCE_DIR}/src/*.cpp)
  set(stamp ${CMAKE_BINARY_DIR}/layer_check.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR} -DSTAMP=${stamp} -P ${CMAKE_CURRENT_LIST_FILE}
    DEPENDS ${layer_sources} ${CMAKE_CURRENT_LIST_FILE}
    COMMENT "Checking the include rules between the layers")
  add_custom_target(bounce_layer_check ALL DEPENDS ${stamp})
endif()
