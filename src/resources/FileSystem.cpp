#include "resources/FileSystem.h"

#include "resources/FileSystemAndroid.h"

#include <memory>
#include <mutex>

namespace {
std::mutex instanceMutex;

// At namespace scope, not function-local: it is then made before main and outlives every
// function-local static, the resource pool among them, which saves through it at exit.
std::unique_ptr<FileSystemInterface> instance;

std::unique_ptr<FileSystemInterface>& instanceSlot() {
    return instance;
}
} // namespace

FileSystemInterface& FileSystem::getInstance() {
    std::lock_guard lock(instanceMutex);
    auto& slot = instanceSlot();
    if (!slot)
        slot = std::make_unique<FileSystemAndroid>();
    return *slot;
}

void FileSystem::resetInstance() {
    std::lock_guard lock(instanceMutex);
    instanceSlot().reset();
}

bool FileSystem::isBuilt() {
    std::lock_guard lock(instanceMutex);
    return instanceSlot() != nullptr;
}
