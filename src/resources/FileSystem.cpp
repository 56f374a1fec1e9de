#include "resources/FileSystem.h"

#include "resources/FileSystemAndroid.h"

#include <memory>
#include <mutex>

namespace {
std::mutex instanceMutex;

std::unique_ptr<FileSystemInterface>& instanceSlot() {
    static std::unique_ptr<FileSystemInterface> instance;
    return instance;
}
} // namespace

FileSystemInterface& FileSystem::getInstance() {
    std::lock_guard lock(instanceMutex);
    auto& instance = instanceSlot();
    if (!instance)
        instance = std::make_unique<FileSystemAndroid>();
    return *instance;
}

void FileSystem::resetInstance() {
    std::lock_guard lock(instanceMutex);
    instanceSlot().reset();
}
