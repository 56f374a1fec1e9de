# Cross-building for ARM64 Linux on a Debian machine with the ARM64 compiler
# (g++-aarch64-linux-gnu) and the ARM64 -dev packages installed through multiarch
# (dpkg --add-architecture arm64): the libraries sit in /usr/lib/aarch64-linux-gnu beside the
# machine's own, so there is no separate root to search. The programs and tests run under
# qemu-aarch64-static (ctest and the tests that start a program go through it).
# scripts/test-arm64 sets all of this up.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/qemu-aarch64-static)
set(PKG_CONFIG_EXECUTABLE aarch64-linux-gnu-pkg-config CACHE FILEPATH "pkg-config for ARM64")
# Host programs (rsvg-convert, python3, javac) come from the machine; libraries and headers
# only from the ARM64 folders.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
