#pragma once

#include "engine/base/Log.h"

#include <exception>

// Runs a native method's work so that nothing unwinds into the VM: an exception is logged as
// "<what> failed" (with its message when it has one) and the call simply returns.
template <typename Call> void callGuarded(const char* what, Call call) {
    try {
        call();
    } catch (const std::exception& error) {
        engine::logAt(engine::LogLevel::Error, "%s failed: %s", what, error.what());
    } catch (...) {
        engine::logAt(engine::LogLevel::Error, "%s failed", what);
    }
}
