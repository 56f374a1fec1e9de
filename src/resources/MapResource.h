#pragma once

#include "resources/BackgroundColorObject.h"
#include "resources/BaseResource.h"
#include "resources/ChildrenListObjects.h"
#include "resources/PointObject.h"

#include <memory>
#include <string>

// The map file of a location: which map objects stand where, and the hero's first cell.
// Each owned part is absent unless the file has it. Never written back at exit.
class MapResource : public BaseResource {
public:
    // The empty name reads "GameObjects/map.json"; a name holding "GameObjects" is the path
    // itself; any other is read from "GameObjects/" + name. A name that would leave the content
    // folders reads nothing.
    void load(const std::string& name) override;
    using BaseResource::save;
    // Writes the map as JSON to filePath: "uid", "templates", "background_color" and
    // "start_position" when present, then "childs". True when written.
    bool save(const std::string& filePath) const;

    std::string toJson() const;

    std::string path;
    std::string uid;
    std::string templates;
    std::unique_ptr<BackgroundColorObject> backgroundColor;
    std::unique_ptr<PointObject> startPosition;
    std::unique_ptr<ChildrenListObjects> children;
};
