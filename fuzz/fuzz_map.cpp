// Any bytes as a location's map file: reading them and making its map objects must neither
// crash nor leak, and what the map writes must read back to the same map.
#include "FuzzFolder.h"

#include "resources/MapResource.h"
#include "resources/UnitsFactory.h"

#include <cstddef>
#include <cstdint>

namespace {

// Map object templates for the uids the seeds place.
const char* const kTemplates = R"({"childs":{"ids":[
    {"uid":"grass","type":"property","size":{"width":2,"height":3},"title":"Grass",
     "artPacks":{"map":{"main":{"img":"map/grass.png","anchor":{"x":0.25,"y":0}}}}},
    {"uid":"level1","type":"level","level_id":"loc1.tutorial","description":"template text",
     "artPacks":{"map":{"main":{"frames":["a.png","b.png"]},"idle":{"img":"i.png"}}}},
    {"uid":"hero","type":"hero","size":{"width":1,"height":1},"artPacks":{"map":{"main":{"img":"h.png"}}}},
    {"uid":"rock","type":"static","artPacks":{"map":{"other":{"img":"x.png"}}}}
]}})";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzzing::FuzzFolder& folder = fuzzing::FuzzFolder::get();
    static const bool templatesWritten = (folder.put("GameObjects/location_template.json", kTemplates), true);
    (void)templatesWritten;
    folder.put("GameObjects/map.json", data, size);

    MapResource map;
    map.load("");
    for (const auto& unit : Factory::getInstance().create(map.children.get())) {
        if (!unit->spriteDef)
            fuzzing::fail("a map object without art", unit->templateId);
    }

    const std::string written = map.toJson();
    if (!map.save("GameObjects/map.json"))
        fuzzing::fail("the map was not written", written);
    MapResource again;
    again.load("");
    if (again.toJson() != written)
        fuzzing::fail("the written map reads back differently", written + "\n" + again.toJson());
    return 0;
}
