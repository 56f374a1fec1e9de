#pragma once

#include "platform/APlatformBridge.h"

#include <memory>

// Holds the platform bridge the process uses. Until one is installed every hand-over to the
// Java side does nothing, as in a build without a Java side.
class PlatformBridge {
public:
    // Replaces the bridge (none: back to doing nothing). Main thread, at start-up.
    static void install(std::unique_ptr<APlatformBridge> bridge);
    // The installed bridge, or none.
    static APlatformBridge* get();
};
