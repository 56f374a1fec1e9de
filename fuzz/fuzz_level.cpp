// Any bytes as a level file: reading them must neither crash nor leak, and what the level
// writes must read back to the same level.
#include "FuzzFolder.h"

#include "resources/LevelResource.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzzing::FuzzFolder& folder = fuzzing::FuzzFolder::get();
    folder.put("GameObjects/level.json", data, size);

    LevelResource level;
    level.load("level.json");
    const std::string written = level.toJson();
    folder.put("GameObjects/level.json", written);
    LevelResource again;
    again.load("level.json");
    if (again.toJson() != written || again.size() != level.size())
        fuzzing::fail("the written level reads back differently", written + "\n" + again.toJson());
    for (std::size_t i = 0; i < level.size(); ++i) {
        if (again[i].spriteType != level[i].spriteType)
            fuzzing::fail("an element changed its kind", written);
    }
    return 0;
}
