/*
 * Owns the one bridge in a static built on first use; install destroys the previous bridge, so a
 * pointer from get() must not outlive it.
 */
#include "platform/PlatformBridge.h"

namespace {
std::unique_ptr<APlatformBridge>& installed() {
    static std::unique_ptr<APlatformBridge> bridge;
    return bridge;
}
} // namespace

void PlatformBridge::install(std::unique_ptr<APlatformBridge> bridge) {
    installed() = std::move(bridge);
}

APlatformBridge* PlatformBridge::get() {
    return installed().get();
}
