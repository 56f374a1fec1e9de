# Every dependency comes from a Debian package (see scripts/setup); Box2D from Debian's source
# package, built by us (cmake/Box2D.cmake).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(tinyxml2 REQUIRED)
find_package(RapidJSON REQUIRED)
find_package(SDL2 REQUIRED)
find_package(SDL2_ttf REQUIRED)
# Debian's OpenJDK 17 (the one scripts/setup installs) unless JAVA_HOME names another.
file(GLOB DEBIAN_JDK17 /usr/lib/jvm/java-17-openjdk-*)
if(NOT DEFINED ENV{JAVA_HOME} AND DEBIAN_JDK17)
  list(GET DEBIAN_JDK17 0 JAVA_HOME)
endif()
find_package(JNI REQUIRED COMPONENTS JVM)
find_package(Java REQUIRED COMPONENTS Development)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)

if(NOT TARGET RapidJSON::RapidJSON)
  add_library(RapidJSON::RapidJSON INTERFACE IMPORTED)
  target_include_directories(RapidJSON::RapidJSON INTERFACE ${RapidJSON_INCLUDE_DIRS} ${RAPIDJSON_INCLUDE_DIRS})
endif()

if(BOUNCE_TESTS)
  find_package(GTest REQUIRED)
endif()
if(BOUNCE_BENCH)
  find_package(benchmark REQUIRED)
endif()
