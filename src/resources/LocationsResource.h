#pragma once

#include "resources/ContentResource.h"
#include "resources/LocationObject.h"

#include <map>
#include <string>

// The locations file: every location by id, with the file of each of its levels.
class LocationsResource : public ContentResource, public std::map<std::string, LocationObject> {
public:
    // The empty name reads "GameObjects/Locations.json", any other "GameObjects/" + name.
    void load(const std::string& name) override;

    // The level file of a level of a location, or null when either is unknown.
    const std::string* getLevelFile(const std::string& locationId, const std::string& levelId) const;

    // The compact JSON text {"locations": {...}}, ids ascending; written back by `save` only
    // when it changed.
    std::string toJson() const override;
};
