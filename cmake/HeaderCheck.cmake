# Every header under engine/ and src/ is compiled on its own: one generated source file per
# header includes just that header (twice, so a missing include guard shows too), and all of
# them build into one object library that is part of the normal build. A header that leans on
# an include it does not make itself fails the build at once, not in whoever includes it next.
#
# Headers of the backend and bridge folders see exactly the include paths of the library that
# owns them (SDL2 for render/sdl, jni.h for jni and host/jni); a folder whose library is not
# built here is left out.
option(BOUNCE_HEADER_CHECK "Compile every header of engine/ and src/ on its own" ON)

function(bounce_header_check)
  set(out_dir ${CMAKE_BINARY_DIR}/header_check)
  # Folder (relative to the source root) -> the target whose include paths its headers need.
  set(guarded_folders "engine/render/sdl=engine_sdl" "engine/jni=engine_jni"
                      "src/host/jni=bounce_platform_jni" "src/host/desktop=bounce_platform_desktop")
  file(GLOB_RECURSE headers RELATIVE ${CMAKE_SOURCE_DIR} CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/engine/*.h ${CMAKE_SOURCE_DIR}/src/*.h)
  list(SORT headers)

  set(libs bounce_core)
  foreach(entry ${guarded_folders})
    string(REPLACE "=" ";" pair ${entry})
    list(GET pair 0 folder)
    list(GET pair 1 lib)
    if(TARGET ${lib})
      list(APPEND libs ${lib})
    else()
      list(FILTER headers EXCLUDE REGEX "^${folder}/")
    endif()
  endforeach()

  set(sources)
  foreach(header ${headers})
    # Core headers are included relative to src/, as the code itself includes them.
    string(REGEX REPLACE "^src/" "" include_name ${header})
    set(source ${out_dir}/${header}.cpp)
    file(CONFIGURE OUTPUT ${source}
         CONTENT "#include \"${include_name}\"\n#include \"${include_name}\"\n" @ONLY)
    list(APPEND sources ${source})
  endforeach()

  add_library(bounce_header_check OBJECT ${sources})
  target_link_libraries(bounce_header_check PRIVATE ${libs})
endfunction()

if(BOUNCE_HEADER_CHECK)
  bounce_header_check()
endif()
