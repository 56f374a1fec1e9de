/*
 * Builds one unit per placed object from its template, then fills in what belongs to the
 * placement.
 */
#include "resources/UnitsFactory.h"

#include "resources/MapTemplatesResource.h"

std::vector<std::unique_ptr<Unit>> UnitsFactory::create(const ChildrenListObjects* children) {
    std::vector<std::unique_ptr<Unit>> units;
    if (!children || children->objects.empty())
        return units;
    // Lives only for this call, so the templates file is loaded again for each non-empty list.
    MapTemplatesResource templates;
    templates.load("location_template.json");
    for (const CommonObject& object : children->objects) {
        std::unique_ptr<Unit> unit = templates.create(object.id);
        if (!unit)
            continue;
        // The template is shared by its placements, so level, description and grid position come
        // from the placed object.
        unit->levelId = object.levelId;
        unit->description = object.description;
        unit->x = object.point.x;
        unit->y = object.point.y;
        units.push_back(std::move(unit));
    }
    return units;
}

Factory& Factory::getInstance() {
    static Factory instance;
    return instance;
}

std::vector<std::unique_ptr<Unit>> Factory::create(const ChildrenListObjects* children) const {
    return UnitsFactory::create(children);
}
