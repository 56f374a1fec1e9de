// Any bytes as the map object templates file: reading them and making a map object of every
// template must neither crash nor leak.
#include "FuzzFolder.h"

#include "resources/ChildrenListObjects.h"
#include "resources/MapTemplatesResource.h"
#include "resources/UnitsFactory.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzzing::FuzzFolder& folder = fuzzing::FuzzFolder::get();
    folder.put("GameObjects/location_template.json", data, size);

    MapTemplatesResource templates;
    templates.load("location_template.json");
    ChildrenListObjects placed;
    for (const auto& [uid, unitTemplate] : templates.templates) {
        std::unique_ptr<Unit> unit = templates.create(uid);
        if (unit && (unit->templateId != unitTemplate.uid || !unit->spriteDef))
            fuzzing::fail("a map object unlike its template", uid);
        CommonObject object;
        object.id = uid;
        object.levelId = "placed";
        placed.objects.push_back(std::move(object));
    }
    for (const auto& unit : UnitsFactory::create(&placed)) {
        if (unit->levelId != "placed")
            fuzzing::fail("a placed map object kept its template's level", unit->templateId);
    }
    return 0;
}
