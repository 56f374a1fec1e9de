#!/usr/bin/env bash
# Stands in for `java` in the tests of RunLibraryHost.cmake: prints what a run with the fault
# named by FAKE_JAVA_RUN would print (and leaves what it would leave), so the tests can show
# that the runner fails on each fault and passes a clean run.
passed() {
  echo "[info] nativeAlert alertDidDismiss NO CALLBACK"
  echo "host: every check passed"
}
case "${FAKE_JAVA_RUN:-}" in
  clean) passed ;;
  jni-warning)
    echo "WARNING in native method: JNI call made without checking exceptions when required to from CallVoidMethod"
    passed ;;
  local-references)
    echo "WARNING: JNI local refs: 33, exceeds capacity: 32"
    passed ;;
  crash)
    echo "# A fatal error has been detected by the Java Runtime Environment:"
    echo "# SIGSEGV (0xb) at pc=0x00007f0000000000"
    echo "crash report" > hs_err_pid4242.log
    exit 134 ;;
  pending-exception)
    echo "host: FAILED: the drawing thread failed: java.lang.IllegalStateException: left pending"
    exit 1 ;;
  caught)
    echo "[error] nativeRender failed: vector::at"
    passed ;;
  sanitizer)
    echo "==4242==ERROR: AddressSanitizer: heap-use-after-free on address 0x602000000010"
    passed ;;
  *) echo "fake-java: FAKE_JAVA_RUN names no run: '${FAKE_JAVA_RUN:-}'"; exit 2 ;;
esac
