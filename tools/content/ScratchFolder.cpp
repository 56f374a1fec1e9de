#include "content/ScratchFolder.h"

#include "options/DataFolder.h"

#include "engine/files/FileUtils.h"
#include "fight/headless/FightDriver.h"
#include "resources/FileSystem.h"
#include "resources/ResourcesPool.h"

#include <filesystem>
#include <system_error>

ScratchFolder::ScratchFolder(Place place) {
    std::error_code error;
    const char* const memory = "/dev/shm";
    const bool inMemory = place == Place::InMemory && std::filesystem::is_directory(memory, error);
    path_ = DataFolder::makeThrowaway("bounce-tools", inMemory ? memory : "");
}

ScratchFolder::~ScratchFolder() {
    if (path_.empty())
        return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

ContentScope::ContentScope(const std::string& contentFolder, const std::string& writableFolder) {
    FightDriver::useContent(contentFolder, writableFolder);
}

ContentScope::~ContentScope() {
    ResourcesPool::getInstance().clear();
    engine::FileUtils::getInstance().purge();
    FileSystem::resetInstance();
}
