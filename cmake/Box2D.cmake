# Box2D is built here, from Debian's source package, with the project's floating-point flags
# (set before this file is included), so that a fight is the same bit for bit on every CPU:
# Debian's own binary packages are built with the compiler's default contraction, which fuses
# multiply-adds on ARM64 and not on x86-64. scripts/setup (scripts/box2d-source) fetches the
# package, checks it against cmake/box2d.dsc.sha256 and unpacks it into the user's cache.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/box2d.dsc.sha256 box2d_record LIMIT_COUNT 1)
string(REGEX MATCH "^([0-9a-f]+)  (box2d_(.+)\\.dsc)$" box2d_matched "${box2d_record}")
if(NOT box2d_matched)
  message(FATAL_ERROR "box2d: cmake/box2d.dsc.sha256 does not read 'SHA256  box2d_VERSION.dsc'")
endif()
set(box2d_dsc_sha256 ${CMAKE_MATCH_1})
set(box2d_dsc_name ${CMAKE_MATCH_2})
set(box2d_version ${CMAKE_MATCH_3})

if(DEFINED ENV{XDG_CACHE_HOME} AND IS_ABSOLUTE "$ENV{XDG_CACHE_HOME}")
  set(box2d_cache "$ENV{XDG_CACHE_HOME}/bounce-arena/box2d")
else()
  set(box2d_cache "$ENV{HOME}/.cache/bounce-arena/box2d")
endif()
set(BOUNCE_BOX2D_CACHE "${box2d_cache}" CACHE PATH
    "Where scripts/setup keeps Debian's Box2D source package (its .dsc and the unpacked source)")

set(box2d_dsc "${BOUNCE_BOX2D_CACHE}/${box2d_dsc_name}")
set(box2d_source "${BOUNCE_BOX2D_CACHE}/box2d-${box2d_version}")
if(NOT EXISTS "${box2d_dsc}" OR NOT EXISTS "${box2d_source}/.unpacked")
  message(FATAL_ERROR "box2d: Debian's source package box2d ${box2d_version} is not in "
                      "${BOUNCE_BOX2D_CACHE}; scripts/setup fetches it")
endif()
file(SHA256 "${box2d_dsc}" box2d_dsc_actual)
if(NOT box2d_dsc_actual STREQUAL box2d_dsc_sha256)
  message(FATAL_ERROR "box2d: ${box2d_dsc} has the SHA-256 ${box2d_dsc_actual}, not the "
                      "${box2d_dsc_sha256} recorded in cmake/box2d.dsc.sha256; remove "
                      "${BOUNCE_BOX2D_CACHE} and run scripts/setup again")
endif()
message(STATUS "box2d: Debian's box2d ${box2d_version} from ${box2d_source}")

# The library alone: none of its tests, testbed or documents.
set(BOX2D_BUILD_UNIT_TESTS OFF CACHE BOOL "" FORCE)
set(BOX2D_BUILD_TESTBED OFF CACHE BOOL "" FORCE)
set(BOX2D_BUILD_DOCS OFF CACHE BOOL "" FORCE)
set(BUILD_SHARED_LIBS OFF CACHE BOOL "" FORCE)
# Its headers come in as system headers, as an installed package's would.
add_subdirectory("${box2d_source}" "${CMAKE_BINARY_DIR}/box2d" EXCLUDE_FROM_ALL SYSTEM)
# Optimised as Debian builds it, whatever our build type: a debug build's fights run at the
# speed the tests are used to, and without fast-math the result is the same at any level.
target_compile_options(box2d PRIVATE -O2)
# Linked into the Android library (a shared object) as well as into the programs.
set_target_properties(box2d PROPERTIES POSITION_INDEPENDENT_CODE ON)
add_library(box2d::box2d ALIAS box2d)
