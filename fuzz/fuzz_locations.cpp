// Any bytes as a locations file: reading them must neither crash nor leak, every level file
// named must be found again, and what the locations write must read back the same.
#include "FuzzFolder.h"

#include "resources/LocationsResource.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzzing::FuzzFolder& folder = fuzzing::FuzzFolder::get();
    folder.put("GameObjects/Locations.json", data, size);

    LocationsResource locations;
    locations.load("");
    for (const auto& [id, location] : locations) {
        for (const auto& [levelId, file] : location.levels) {
            const std::string* found = locations.getLevelFile(id, levelId);
            if (found == nullptr || *found != file)
                fuzzing::fail("a level file is not found by its ids", id + " / " + levelId);
        }
    }
    const std::string written = locations.toJson();
    folder.put("GameObjects/Locations.json", written);
    LocationsResource again;
    again.load("");
    if (again.toJson() != written)
        fuzzing::fail("the written locations read back differently", written + "\n" + again.toJson());
    return 0;
}
