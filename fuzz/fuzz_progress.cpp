// Any bytes as the saved player progress: reading them must neither crash nor leak, saving
// must keep a copy that could not be read, and what is saved must read back the same.
#include "FuzzFolder.h"

#include "resources/PlayerProgressResource.h"

#include "engine/files/FileUtils.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzzing::FuzzFolder& folder = fuzzing::FuzzFolder::get();
    const std::string path = PlayerProgressResource::kPath;
    folder.remove(path);
    folder.put(path, data, size);

    PlayerProgressResource progress;
    progress.load("");
    for (const auto& [id, level] : progress.mapProgress) {
        if (&progress.getLevelProgress(id) != &level)
            fuzzing::fail("a level's progress is not found by its id", id);
    }
    for (const auto& hero : progress.heroes) {
        if (progress.getHeroProgress(hero->uid) == nullptr)
            fuzzing::fail("an owned hero is not found by its uid", hero->uid);
    }

    const std::string written = progress.toJson();
    progress.save();
    auto& files = engine::FileUtils::getInstance();
    if (files.getStringFromFile(folder.path() + path) != written)
        fuzzing::fail("the saved progress is not what was written", written);
    const std::string original(reinterpret_cast<const char*>(data), size);
    if (files.isFileExist(folder.path() + path + ".corrupt") &&
        files.getStringFromFile(folder.path() + path + ".corrupt") != original)
        fuzzing::fail("the copy kept aside is not the unreadable file", original);

    PlayerProgressResource again;
    again.load("");
    if (again.toJson() != written)
        fuzzing::fail("the saved progress reads back differently", written + "\n" + again.toJson());
    return 0;
}
