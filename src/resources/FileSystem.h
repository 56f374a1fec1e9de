#pragma once

#include "resources/FileSystemInterface.h"

// Holds the process-wide file system: a `FileSystemAndroid` built on first use.
class FileSystem {
public:
    static FileSystemInterface& getInstance();
    // Builds the instance anew on the next `getInstance`, so that it takes the engine's current
    // writable folder. For a start-up that moves the writable folder, and for tests.
    static void resetInstance();
    // Whether the instance has been built since the last reset.
    static bool isBuilt();
};
