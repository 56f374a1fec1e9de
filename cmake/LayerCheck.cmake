# The include rules between the layers, checked on every build that touches a source file:
#   - engine/ includes only the engine ("engine/...") and system headers, never the game;
#   - src/ never includes a render backend (the headless or SDL2 renderer, SDL itself):
#     only the programs (desktop/, tools/, the Android library's android/) and tests pick one;
#   - the folders of engine/ and of src/ each stand in one order, below: a file includes its own
#     folder's layer and the layers before it, never a later one, and every file is in a layer;
#   - the platform bridges (src/host/) are the top of src/; outside it only the programs and
#     tests include them: the game reaches the platform through the wrappers in platform/;
#   - the programs' trees: the option helpers (options/) are the lowest and include only
#     themselves; the desktop runner (desktop/) and the tools (tools/) stand side by side above
#     src/, and neither includes the other.
# Include paths alone cannot tell these apart (the source root is on every path), so the
# include lines themselves are read.
#
# Run as a script (cmake -DROOT=<source root> -DSTAMP=<file> -P LayerCheck.cmake) it checks
# and, when all is well, touches STAMP; included from the build it adds that step.

# The layers of each tree, lowest first, one folder each (the README's "Where to read on"
# shows the same order). A file is in the layer of the most particular folder around it, so a
# subfolder without a place of its own belongs to its parent's layer (resources/jsonParser/,
# fight/bodies/skills/), and one with a place (toolkit/markup/) is a layer of its own.
set(BOUNCE_ENGINE_LAYERS
    base/ jni/ files/ render/ text/ events/ scene/ actions/ ui/ app/
    # The backends, above everything they draw; the caller picks one and hands it in.
    render/headless/ render/sdl/)
set(BOUNCE_CORE_LAYERS
    base/ platform/ data/ resources/ actions/ toolkit/markup/ toolkit/
    fight/core/ fight/sprites/ fight/bodies/ fight/play/ fight/headless/ fight/screen/
    map/ app/ host/)

# Sets `out` to the index in `layers` of the folder holding `path` (relative to the tree),
# empty for none.
function(bounce_layer_of layers path out)
  set(found "")
  set(found_length 0)
  set(index 0)
  foreach(folder ${${layers}})
    string(LENGTH "${folder}" length)
    string(SUBSTRING "${path}" 0 ${length} head)
    if(head STREQUAL folder AND length GREATER found_length)
      set(found ${index})
      set(found_length ${length})
    endif()
    math(EXPR index "${index} + 1")
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# Sets `out` to the path relative to `tree` that `include` in `file` names, empty when it names
# nothing of that tree. As the compiler does, a file next to the includer comes first; `prefix`
# is what a tree-relative include starts with ("engine/" for the engine, nothing for src/).
function(bounce_included_path tree prefix file include out)
  get_filename_component(dir ${file} DIRECTORY)
  get_filename_component(beside ${include} ABSOLUTE BASE_DIR ${dir})
  set(rel "")
  if(EXISTS ${beside} AND NOT IS_DIRECTORY ${beside})
    file(RELATIVE_PATH rel ${tree} ${beside})
    if(rel MATCHES "^\\.\\./")
      set(rel "")
    endif()
  elseif(prefix STREQUAL "")
    set(rel ${include})
  else()
    string(LENGTH "${prefix}" length)
    string(SUBSTRING "${include}" 0 ${length} head)
    if(head STREQUAL prefix)
      string(SUBSTRING "${include}" ${length} -1 rel)
    endif()
  endif()
  set(${out} "${rel}" PARENT_SCOPE)
endfunction()

# Appends to `found` the includes of the files under `tree` that go to a later layer.
# `name` names the tree in the report ("engine/", "src/").
function(bounce_order_violations root name layers prefix found_var)
  set(tree ${root}/${name})
  set(list ${${found_var}})
  file(GLOB_RECURSE files ${tree}*.h ${tree}*.cpp)
  foreach(file ${files})
    file(RELATIVE_PATH rel ${root} ${file})
    file(RELATIVE_PATH tree_rel ${tree} ${file})
    bounce_layer_of(${layers} ${tree_rel} own)
    if(own STREQUAL "")
      list(APPEND list "${rel}: in no layer (give its folder a place in the order in cmake/LayerCheck.cmake)")
      continue()
    endif()
    list(GET ${layers} ${own} own_name)
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${lines})
      if(NOT line MATCHES "\"([^\"]+)\"")
        continue()
      endif()
      bounce_included_path(${tree} "${prefix}" ${file} ${CMAKE_MATCH_1} included)
      if(included STREQUAL "")
        continue()
      endif()
      bounce_layer_of(${layers} ${included} theirs)
      if(NOT theirs STREQUAL "" AND theirs GREATER own)
        list(GET ${layers} ${theirs} their_name)
        list(APPEND list "${rel}: ${line} (the ${name}${own_name} layer includes the later ${name}${their_name} layer)")
      endif()
    endforeach()
  endforeach()
  set(${found_var} "${list}" PARENT_SCOPE)
endfunction()

# Sets `out` to the tree ("desktop/", "tools/", "options/", "src/", "engine/", ...) of the file
# that `include` in `file` names, looked for as a program's include path finds it: beside the
# includer, in its own tree (`own`, the folder it builds with on its path), from the source root,
# in src/, and last in `other`, a tree reachable only by linking it. Empty when it names no file.
function(bounce_tree_of_include root own other file include out)
  get_filename_component(dir ${file} DIRECTORY)
  set(found "")
  foreach(base ${dir} ${root}/${own} ${root} ${root}/src ${root}/${other})
    get_filename_component(candidate ${include} ABSOLUTE BASE_DIR ${base})
    if(EXISTS ${candidate} AND NOT IS_DIRECTORY ${candidate})
      file(RELATIVE_PATH rel ${root} ${candidate})
      if(NOT rel MATCHES "^\\.\\./" AND rel MATCHES "^([^/]+/)")
        set(found ${CMAKE_MATCH_1})
        break()
      endif()
    endif()
  endforeach()
  if(found STREQUAL "" AND include MATCHES "^(options|desktop|tools)/")
    set(found ${CMAKE_MATCH_1}/)
  endif()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# Appends to `found` the includes of the programs' trees that break their order.
function(bounce_program_violations root found_var)
  set(list ${${found_var}})
  file(GLOB_RECURSE option_files ${root}/options/*.h ${root}/options/*.cpp)
  foreach(file ${option_files})
    file(RELATIVE_PATH rel ${root} ${file})
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${lines})
      string(REGEX MATCH "\"([^\"]+)\"" ignored "${line}")
      bounce_tree_of_include(${root} options/ options/ ${file} ${CMAKE_MATCH_1} tree)
      if(NOT tree STREQUAL "options/")
        list(APPEND list "${rel}: ${line} (the options/ tree is the lowest and includes only itself)")
      endif()
    endforeach()
  endforeach()
  foreach(pair "desktop/;tools/" "tools/;desktop/")
    list(GET pair 0 own)
    list(GET pair 1 other)
    file(GLOB_RECURSE program_files ${root}/${own}*.h ${root}/${own}*.cpp)
    foreach(file ${program_files})
      file(RELATIVE_PATH rel ${root} ${file})
      file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
      foreach(line ${lines})
        string(REGEX MATCH "\"([^\"]+)\"" ignored "${line}")
        bounce_tree_of_include(${root} ${own} ${other} ${file} ${CMAKE_MATCH_1} tree)
        if(tree STREQUAL other)
          list(APPEND list "${rel}: ${line} (the ${own} tree includes ${other}, which stands beside it)")
        endif()
      endforeach()
    endforeach()
  endforeach()
  set(${found_var} "${list}" PARENT_SCOPE)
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
  bounce_order_violations(${root} engine/ BOUNCE_ENGINE_LAYERS "engine/" found)

  file(GLOB_RECURSE core_files ${root}/src/*.h ${root}/src/*.cpp)
  foreach(file ${core_files})
    file(RELATIVE_PATH rel ${root} ${file})
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](engine/render/(sdl|headless)/|SDL)")
    foreach(line ${lines})
      list(APPEND found "${rel}: ${line} (the game core picks no render backend)")
    endforeach()
  endforeach()
  bounce_order_violations(${root} src/ BOUNCE_CORE_LAYERS "" found)

  # Everything but src/ itself that the game builds from: only the programs that pick a
  # platform (desktop/, android/, tools/) and the tests include a bridge.
  file(GLOB_RECURSE other_files ${root}/bench/*.h ${root}/bench/*.cpp ${root}/fuzz/*.h ${root}/fuzz/*.cpp)
  foreach(file ${other_files})
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]host/")
    foreach(line ${lines})
      file(RELATIVE_PATH rel ${root} ${file})
      list(APPEND found "${rel}: ${line} (only desktop/, tools/ and tests pick a platform bridge)")
    endforeach()
  endforeach()
  bounce_program_violations(${root} found)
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
       ${CMAKE_SOURCE_DIR}/fuzz/*.h ${CMAKE_SOURCE_DIR}/fuzz/*.cpp
       ${CMAKE_SOURCE_DIR}/options/*.h ${CMAKE_SOURCE_DIR}/options/*.cpp
       ${CMAKE_SOURCE_DIR}/desktop/*.h ${CMAKE_SOURCE_DIR}/desktop/*.cpp
       ${CMAKE_SOURCE_DIR}/tools/*.h ${CMAKE_SOURCE_DIR}/tools/*.cpp)
  set(stamp ${CMAKE_BINARY_DIR}/layer_check.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR} -DSTAMP=${stamp} -P ${CMAKE_CURRENT_LIST_FILE}
    DEPENDS ${layer_sources} ${CMAKE_CURRENT_LIST_FILE}
    COMMENT "Checking the include rules between the layers")
  add_custom_target(bounce_layer_check ALL DEPENDS ${stamp})
endif()
