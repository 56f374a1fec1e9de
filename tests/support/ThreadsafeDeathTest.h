#pragma once

#include <gtest/gtest.h>

// A threadsafe death test starts the test program again to run its statement, so nothing the
// process made before is there. Built for another CPU and run under its emulator
// (scripts/test-arm64), a program cannot start itself again (this machine's kernel does not run
// the other CPU's programs): there the test skips and says why. Use it in place of setting
// the death test style by hand.
#ifdef BOUNCE_TESTS_EMULATED
#define TESTKIT_USE_THREADSAFE_DEATH_TESTS()                                                                 \
    GTEST_SKIP() << "a threadsafe death test starts this program again, which it cannot under emulation"
#else
#define TESTKIT_USE_THREADSAFE_DEATH_TESTS() GTEST_FLAG_SET(death_test_style, "threadsafe")
#endif
