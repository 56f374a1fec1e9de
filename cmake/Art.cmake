# Pictures are drawn as SVG in design units (3200 across the screen) and rasterised into every
# display profile folder of the built content pack at that profile's scale, keeping their
# folders: <source dir>/ui/a.svg becomes content/pngs/<profile>/ui/a.png.
#   bounce_rasterise_art(TARGET name SOURCE_DIR dir)
find_program(RSVG_CONVERT rsvg-convert)
set(BOUNCE_PROFILES "res_6xl=2000" "res_4xl=1440" "res_3xl=1200" "res_xl=720" "res_l=640" "res_m=480")

function(bounce_rasterise_art)
  cmake_parse_arguments(ARG "" "TARGET;SOURCE_DIR" "" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_SOURCE_DIR}/*.svg)
  set(outputs)
  if(sources AND NOT RSVG_CONVERT)
    message(WARNING "rsvg-convert is missing (run scripts/setup): no pictures from ${ARG_SOURCE_DIR}")
    set(sources)
  endif()
  foreach(svg ${sources})
    file(RELATIVE_PATH rel ${ARG_SOURCE_DIR} ${svg})
    string(REGEX REPLACE "\\.svg$" ".png" rel ${rel})
    foreach(profile ${BOUNCE_PROFILES})
      string(REPLACE "=" ";" pair ${profile})
      list(GET pair 0 folder)
      list(GET pair 1 designed)
      math(EXPR zoom_milli "${designed} * 1000 / 3200") # three digits for every profile
      set(png ${BOUNCE_CONTENT_DIR}/pngs/${folder}/${rel})
      get_filename_component(png_dir ${png} DIRECTORY)
      add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${png_dir}
        COMMAND ${RSVG_CONVERT} --zoom=0.${zoom_milli} --format=png --output=${png} ${svg}
        DEPENDS ${svg}
        COMMENT "art ${folder}/${rel}")
      list(APPEND outputs ${png})
    endforeach()
  endforeach()
  add_custom_target(${ARG_TARGET} ALL DEPENDS ${outputs})
endfunction()
