# The include rules between the layers, checked on every build that touches a source file:
#   - engine/ includes only the engine ("engine/...") and system headers, never the game;
#   - src/ never includes a render backend (the headless or SDL2 renderer, SDL itself):
#     only desktop/, tools/ and tests pick one;
#   - the folders of src/ stand in one order, below: a file includes its own layer and the
#     layers before it, never a later one, and every file of src/ is in a layer;
#   - the platform bridges (platform/jni/, platform/desktop/) are the top of src/; outside it
#     only desktop/, tools/ and tests include them: the game reaches the platform through the
#     wrappers in platform/.
# Include paths alone cannot tell these apart (the source root is on every path), so the
# include lines themselves are read.
#
# Run as a script (cmake -DROOT=<source root> -DSTAMP=<file> -P LayerCheck.cmake) it checks
# and, when all is well, touches STAMP; included from the build it adds that step.

# The layers of src/, lowest first (the README's "Where to read on" shows the same order). An
# entry is a folder ("fight/bodies/": every file under it) or one class's header and source by
# their path without the extension ("app/GameApplication"). A file is in the layer of its most
# particular entry: a class before a folder, a folder before the folder around it. So a new
# file goes to its folder's layer; one that an earlier layer needs is named in that layer, and
# a new folder gets a place of its own here.
set(BOUNCE_LAYERS)
set(BOUNCE_LAYER_FOLDERS)
macro(bounce_layer name)
  list(LENGTH BOUNCE_LAYERS _bounce_layer_index)
  list(APPEND BOUNCE_LAYERS "${name}")
  foreach(_bounce_entry ${ARGN})
    if(_bounce_entry MATCHES "/$")
      list(APPEND BOUNCE_LAYER_FOLDERS ${_bounce_entry})
      set(BOUNCE_LAYER_OF_FOLDER_${_bounce_entry} ${_bounce_layer_index})
    else()
      set(BOUNCE_LAYER_OF_CLASS_${_bounce_entry} ${_bounce_layer_index})
    endif()
  endforeach()
endmacro()

bounce_layer("app helpers" app/GameAssert app/NotFoundException app/StdHelper app/UniResourcesHelper
             app/ScaledValue app/Resolution app/ImageHelper app/SoundService app/BackgroundThread)
bounce_layer("platform wrappers" platform/)
bounce_layer("data" data/)
# The record readers of jsonParser/ and the resources built on them read each other.
bounce_layer("resources" resources/)
bounce_layer("actions" actions/)
bounce_layer("markup" toolkit/markup/)
bounce_layer("toolkit" toolkit/)
bounce_layer("fight contracts" fight/)
bounce_layer("fight sprites" fight_view/BaseSprite fight_view/B2BaseSprite fight_view/SSAnimate
             fight_view/JellyDrop)
# One layer: the body factory makes the skills, and the skills are built of the bodies' steps.
bounce_layer("fight bodies" fight/bodies/ fight/skills/)
bounce_layer("fight presenters" fight/WorldBasePresenter fight/WorldPlayPresenter)
bounce_layer("headless fight" fight/headless/)
bounce_layer("fight screen" fight_view/)
bounce_layer("map" map/)
bounce_layer("application" app/)
bounce_layer("platform bridges" platform/jni/ platform/desktop/)

# Sets `out` to the index of the layer holding `path` (relative to src/), empty for none.
function(bounce_layer_of path out)
  string(REGEX REPLACE "\\.[^./]*$" "" class "${path}")
  if(DEFINED BOUNCE_LAYER_OF_CLASS_${class})
    set(${out} ${BOUNCE_LAYER_OF_CLASS_${class}} PARENT_SCOPE)
    return()
  endif()
  set(found "")
  set(found_length 0)
  foreach(folder ${BOUNCE_LAYER_FOLDERS})
    string(LENGTH "${folder}" length)
    string(SUBSTRING "${path}" 0 ${length} head)
    if(head STREQUAL folder AND length GREATER found_length)
      set(found ${BOUNCE_LAYER_OF_FOLDER_${folder}})
      set(found_length ${length})
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# Sets `out` to the path relative to src/ that `include` in `file` names, empty when it names
# nothing of src/. As the compiler does, a file next to the includer comes first.
function(bounce_included_core_path root file include out)
  get_filename_component(dir ${file} DIRECTORY)
  get_filename_component(beside ${include} ABSOLUTE BASE_DIR ${dir})
  if(EXISTS ${beside} AND NOT IS_DIRECTORY ${beside})
    file(RELATIVE_PATH rel ${root}/src ${beside})
    if(rel MATCHES "^\\.\\./")
      set(rel "")
    endif()
  else()
    set(rel ${include})
  endif()
  set(${out} "${rel}" PARENT_SCOPE)
endfunction()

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
    file(RELATIVE_PATH rel ${root} ${file})
    file(RELATIVE_PATH core_rel ${root}/src ${file})
    bounce_layer_of(${core_rel} own)
    if(own STREQUAL "")
      list(APPEND found "${rel}: in no layer (give its folder a place in the order in cmake/LayerCheck.cmake)")
      continue()
    endif()
    list(GET BOUNCE_LAYERS ${own} own_name)
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line ${lines})
      if(line MATCHES "[<\"](engine/render/(sdl|headless)/|SDL)")
        list(APPEND found "${rel}: ${line} (the game core picks no render backend)")
        continue()
      endif()
      if(NOT line MATCHES "[<\"]([^>\"]+)[>\"]")
        continue()
      endif()
      bounce_included_core_path(${root} ${file} ${CMAKE_MATCH_1} included)
      if(included STREQUAL "")
        continue()
      endif()
      bounce_layer_of(${included} theirs)
      if(NOT theirs STREQUAL "" AND theirs GREATER own)
        list(GET BOUNCE_LAYERS ${theirs} their_name)
        list(APPEND found "${rel}: ${line} (the ${own_name} layer includes the later ${their_name} layer)")
      endif()
    endforeach()
  endforeach()

  # Everything but src/ itself that the game builds from: only the programs that pick a
  # platform (desktop/, tools/) and the tests include a bridge.
  file(GLOB_RECURSE other_files ${root}/bench/*.h ${root}/bench/*.cpp ${root}/fuzz/*.h ${root}/fuzz/*.cpp)
  foreach(file ${other_files})
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]platform/(jni|desktop)/")
    foreach(line ${lines})
      file(RELATIVE_PATH rel ${root} ${file})
      list(APPEND found "${rel}: ${line} (only desktop/, tools/ and tests pick a platform bridge)")
    endforeach()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  bounce_layer_violations(${ROOT} violations)
  if(violations)
    # One plain line each, so that a build log shows them as they are.
    foreach(violation ${violations})
      message(NOTICE "layer check: ${violation}")
    endforeach()
    list(LENGTH violations count)
    message(FATAL_ERROR "include rules between the layers broken: ${count} (listed above); "
                        "the order of the layers is in cmake/LayerCheck.cmake")
  endif()
  file(TOUCH ${STAMP})
  return()
endif()

option(BOUNCE_LAYER_CHECK "Check the include rules between the layers on every build" ON)
if(BOUNCE_LAYER_CHECK)
  file(GLOB_RECURSE layer_sources CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/engine/*.h ${CMAKE_SOURCE_DIR}/engine/*.cpp
       ${CMAKE_SOURCE_DIR}/src/*.h ${CMAKE_SOURCE_DIR}/src/*.cpp
       ${CMAKE_SOURCE_DIR}/bench/*.h ${CMAKE_SOURCE_DIR}/bench/*.cpp
       ${CMAKE_SOURCE_DIR}/fuzz/*.h ${CMAKE_SOURCE_DIR}/fuzz/*.cpp)
  set(stamp ${CMAKE_BINARY_DIR}/layer_check.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR} -DSTAMP=${stamp} -P ${CMAKE_CURRENT_LIST_FILE}
    DEPENDS ${layer_sources} ${CMAKE_CURRENT_LIST_FILE}
    COMMENT "Checking the include rules between the layers")
  add_custom_target(bounce_layer_check ALL DEPENDS ${stamp})
endif()
