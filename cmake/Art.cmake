# Pictures are drawn as SVG in design units (3200 across the screen) and rasterised into every
# display profile folder of the built content pack at that profile's scale, keeping their
# folders: <source dir>/ui/a.svg becomes content/pngs/<profile>/ui/a.png.
#   bounce_rasterise_art(TARGET name SOURCE_DIR dir [FRAMES animations.toml...])
# With FRAMES, the looks of each animation file (scripts/art_frames.py) are generated into the build folder
# and rasterised the same way; the drawings they are made from (each animation file's `sources` folder)
# are not pictures of their own. Animation files may share a look's folder as long as they make different
# files in it. Every SVG is one command per profile, so ninja rasterises in
# parallel and again only what changed.
find_program(RSVG_CONVERT rsvg-convert)
# Debian's interpreter first (scripts/setup installs it): the generator needs only its library.
find_program(BOUNCE_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH)
find_program(BOUNCE_PYTHON3 python3)
set(BOUNCE_PROFILES "res_6xl=2000" "res_4xl=1440" "res_3xl=1200" "res_xl=720" "res_l=640" "res_m=480")
set(BOUNCE_ART_FRAMES_SCRIPT ${CMAKE_SOURCE_DIR}/scripts/art_frames.py)

# Appends to the list `out_var` the PNGs of one SVG (named `rel`, without .svg) in every profile.
function(_bounce_rasterise_svg svg rel out_var)
  set(outputs ${${out_var}})
  foreach(profile ${BOUNCE_PROFILES})
    string(REPLACE "=" ";" pair ${profile})
    list(GET pair 0 folder)
    list(GET pair 1 designed)
    math(EXPR zoom_milli "${designed} * 1000 / 3200") # three digits for every profile
    set(png ${BOUNCE_CONTENT_DIR}/pngs/${folder}/${rel}.png)
    get_filename_component(png_dir ${png} DIRECTORY)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${png_dir}
      COMMAND ${RSVG_CONVERT} --zoom=0.${zoom_milli} --format=png --output=${png} ${svg}
      DEPENDS ${svg}
      COMMENT "art ${folder}/${rel}.png")
    list(APPEND outputs ${png})
  endforeach()
  set(${out_var} ${outputs} PARENT_SCOPE)
endfunction()

# Generates the looks of one animation file into gen_dir: appends their PNGs to `out_var` and
# drops the animation file's drawings from the list `sources_var`.
function(_bounce_art_frames anim_file gen_dir sources_var out_var)
  set(sources ${${sources_var}})
  set(outputs ${${out_var}})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${anim_file} ${BOUNCE_ART_FRAMES_SCRIPT})
  execute_process(COMMAND ${BOUNCE_PYTHON3} ${BOUNCE_ART_FRAMES_SCRIPT} ${anim_file} --list
    OUTPUT_VARIABLE looks ERROR_VARIABLE error RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "art frames: ${error}")
  endif()
  # The animation file's drawings are material for the generator, not pictures.
  file(READ ${anim_file} anim_text)
  string(REGEX MATCH "\nsources = \"([^\"]*)\"" _ "\n${anim_text}")
  get_filename_component(anim_dir ${anim_file} DIRECTORY)
  get_filename_component(drawings_dir ${anim_dir}/${CMAKE_MATCH_1} ABSOLUTE)
  list(FILTER sources EXCLUDE REGEX "^${drawings_dir}/")

  string(REPLACE "\n" ";" looks "${looks}")
  foreach(line ${looks})
    if(line STREQUAL "")
      continue()
    endif()
    string(REPLACE "|" ";" halves "${line}")
    list(GET halves 0 head)
    list(GET halves 1 files)
    string(REPLACE "," ";" head "${head}")
    string(REPLACE "," ";" files "${files}")
    list(POP_FRONT head look)
    list(TRANSFORM files PREPEND ${gen_dir}/ OUTPUT_VARIABLE look_svgs)
    add_custom_command(OUTPUT ${look_svgs}
      COMMAND ${BOUNCE_PYTHON3} ${BOUNCE_ART_FRAMES_SCRIPT} ${anim_file} --look ${look} --dest ${gen_dir}
      DEPENDS ${head} ${anim_file} ${BOUNCE_ART_FRAMES_SCRIPT}
      COMMENT "art frames ${look}")
    foreach(svg ${look_svgs})
      file(RELATIVE_PATH rel ${gen_dir} ${svg})
      string(REGEX REPLACE "\\.svg$" "" rel ${rel})
      _bounce_rasterise_svg(${svg} ${rel} outputs)
    endforeach()
  endforeach()
  set(${sources_var} ${sources} PARENT_SCOPE)
  set(${out_var} ${outputs} PARENT_SCOPE)
endfunction()

function(bounce_rasterise_art)
  cmake_parse_arguments(ARG "" "TARGET;SOURCE_DIR" "FRAMES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_SOURCE_DIR}/*.svg)
  set(outputs)
  if(sources AND NOT RSVG_CONVERT)
    message(WARNING "rsvg-convert is missing (run scripts/setup): no pictures from ${ARG_SOURCE_DIR}")
    add_custom_target(${ARG_TARGET} ALL)
    return()
  endif()

  set(generated)
  if(ARG_FRAMES)
    if(NOT BOUNCE_PYTHON3)
      message(FATAL_ERROR "python3 is missing (run scripts/setup): the art frames cannot be made")
    endif()
    set(gen_dir ${CMAKE_BINARY_DIR}/art_frames)
    foreach(anim_file ${ARG_FRAMES})
      _bounce_art_frames(${anim_file} ${gen_dir} sources outputs)
    endforeach()
  endif()

  foreach(svg ${sources})
    file(RELATIVE_PATH rel ${ARG_SOURCE_DIR} ${svg})
    string(REGEX REPLACE "\\.svg$" "" rel ${rel})
    _bounce_rasterise_svg(${svg} ${rel} outputs)
  endforeach()
  add_custom_target(${ARG_TARGET} ALL DEPENDS ${outputs})
endfunction()

# A picture for the platform rather than the screens (the window's icon): rasterised once, at
# the pixel size the SVG gives, to `PNG`.
#   bounce_rasterise_picture(TARGET name SVG file.svg PNG out.png)
function(bounce_rasterise_picture)
  cmake_parse_arguments(ARG "" "TARGET;SVG;PNG" "" ${ARGN})
  if(NOT RSVG_CONVERT)
    message(WARNING "rsvg-convert is missing (run scripts/setup): no ${ARG_PNG}")
    add_custom_target(${ARG_TARGET} ALL)
    return()
  endif()
  get_filename_component(png_dir ${ARG_PNG} DIRECTORY)
  add_custom_command(OUTPUT ${ARG_PNG}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${png_dir}
    COMMAND ${RSVG_CONVERT} --format=png --output=${ARG_PNG} ${ARG_SVG}
    DEPENDS ${ARG_SVG}
    COMMENT "picture ${ARG_PNG}")
  add_custom_target(${ARG_TARGET} ALL DEPENDS ${ARG_PNG})
endfunction()
