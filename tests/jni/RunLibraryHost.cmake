# Runs the Java host program (tests/java/org/bounce/host) on libbounce_arena.so in a JVM of its
# own under JNI checking, and fails on anything that shows a fault on either side of the
# boundary: a JNI warning line (a JNI call made with an exception pending, a local reference
# kept past the planned capacity, a bad argument), a fatal JNI error or native crash (the VM's
# error file), a native method that caught a C++ exception, a call refused for its thread, a
# Java exception reaching the host, or a check of the host's that did not hold.
#
#   cmake -DJAVA=... -DJAR=... -DLIBRARY_DIR=... -DCONTENT=... -DWORK=...
#         [-DPRELOAD=libasan.so -DLEAK_SUPPRESSIONS=JvmLeaks.supp] [-DSKIP=reason]
#         -P RunLibraryHost.cmake
#
# SKIP prints the reason as a line "skipped: ...", which the test entry takes as skipped.
if(DEFINED SKIP)
  message("skipped: ${SKIP}")
  return()
endif()
foreach(var JAVA JAR LIBRARY_DIR CONTENT WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "RunLibraryHost: -D${var}=... is missing")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(data ${WORK}/data)

set(command ${JAVA} -Xcheck:jni -Xmx128m -XX:+UseSerialGC -XX:ErrorFile=${WORK}/hs_err_%p.log
    -Djava.library.path=${LIBRARY_DIR} -cp ${JAR} org.bounce.host.LibraryHost ${CONTENT} ${data})
if(PRELOAD)
  # An instrumented library in an uninstrumented program: the sanitizer's runtime must be
  # loaded before anything else. The JVM takes SIGSEGV, SIGBUS and SIGFPE for its own null
  # checks and safepoints, so the runtime leaves those signals to it. LeakSanitizer cannot read
  # the JVM threads' dynamic thread-local storage (its thread tracer crashes on it), so it
  # scans no thread-local storage at all, and leaves the JVM's own allocations alone.
  set(asan "handle_segv=0:handle_sigbus=0:handle_sigfpe=0:allow_user_segv_handler=1")
  set(lsan "use_tls=0:suppressions=${LEAK_SUPPRESSIONS}")
  if(DEFINED ENV{ASAN_OPTIONS} AND NOT "$ENV{ASAN_OPTIONS}" STREQUAL "")
    set(asan "$ENV{ASAN_OPTIONS}:${asan}")
  endif()
  if(DEFINED ENV{LSAN_OPTIONS} AND NOT "$ENV{LSAN_OPTIONS}" STREQUAL "")
    set(lsan "$ENV{LSAN_OPTIONS}:${lsan}")
  endif()
  set(command ${CMAKE_COMMAND} -E env LD_PRELOAD=${PRELOAD} ASAN_OPTIONS=${asan} LSAN_OPTIONS=${lsan}
      ${command})
endif()
string(REPLACE ";" " " shown "${command}")
message("run: ${shown}")
execute_process(COMMAND ${command} WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status
                OUTPUT_VARIABLE out ERROR_VARIABLE out TIMEOUT 600)
message("${out}")

set(faults)
if(NOT status EQUAL 0)
  list(APPEND faults "the host ended with status ${status}")
endif()
string(REGEX MATCHALL "[^\n]*WARNING[^\n]*" warnings "${out}")
foreach(line ${warnings})
  list(APPEND faults "JNI checking warned: ${line}")
endforeach()
if(out MATCHES "FATAL ERROR in native method")
  list(APPEND faults "JNI checking found a fatal error")
endif()
file(GLOB crashes ${WORK}/hs_err_*.log)
if(crashes)
  list(APPEND faults "the VM crashed: ${crashes}")
endif()
string(REGEX MATCHALL "(native[A-Za-z]+|alert callback) failed[^\n]*" caught "${out}")
foreach(line ${caught})
  list(APPEND faults "a native method caught an error: ${line}")
endforeach()
string(REGEX MATCHALL "[^\n]*(ERROR: [A-Za-z]+Sanitizer|runtime error:)[^\n]*" sanitizer "${out}")
foreach(line ${sanitizer})
  list(APPEND faults "the sanitizer found: ${line}")
endforeach()
if(out MATCHES "refused on thread")
  list(APPEND faults "a native method was called off the game's thread")
endif()
# The host's alert is the Java side's own: the library, holding no callback for it, says so once.
string(REGEX MATCHALL "nativeAlert alertDidDismiss NO CALLBACK" dismissals "${out}")
list(LENGTH dismissals dismissed)
if(NOT dismissed EQUAL 1)
  list(APPEND faults "the alert's dismissal reached the library ${dismissed} times, not once")
endif()
if(NOT out MATCHES "host: every check passed")
  list(APPEND faults "the host did not pass its checks")
endif()

if(faults)
  string(REPLACE ";" "\n  " faults "${faults}")
  message(FATAL_ERROR "the Java host run failed:\n  ${faults}")
endif()
message("checked: no JNI warning, no crash, no native error, the alert's dismissal reached the library once")
