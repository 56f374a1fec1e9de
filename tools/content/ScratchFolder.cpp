#include "content/ScratchFolder.h"

#include "engine/files/FileUtils.h"
#include "fight/headless/FightDriver.h"
#include "resources/FileSystem.h"
#include "resources/ResourcesPool.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

ScratchFolder::ScratchFolder(Place place) {
    std::error_code error;
    const std::filesystem::path memory = "/dev/shm";
    const std::filesystem::path temp = place == Place::InMemory && std::filesystem::is_directory(memory, error)
                                           ? memory
                                           : std::filesystem::temp_directory_path(error);
    if (error)
        return;
    std::string pattern = (temp / "bounce-tools-XXXXXX").string();
    if (mkdtemp(pattern.data()))
        path_ = pattern + "/";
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
