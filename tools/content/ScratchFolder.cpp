/*
 * Ties a throwaway folder on disk to the lifetime of one object.
 */
#include "content/ScratchFolder.h"

#include "options/DataFolder.h"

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
    // With an error code, a failed removal is not thrown out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}
