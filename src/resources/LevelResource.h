#pragma once

#include "resources/ContentResource.h"
#include "resources/LevelObject.h"

#include <string>
#include <vector>

// A level file: what the arena holds when the level starts, in file order, with the level's
// background image and the templates file its bodies are made from. The fight works on a copy.
class LevelResource : public ContentResource, public std::vector<LevelObject> {
public:
    // The empty name reads "GameObjects/BaseLevels.json"; a name holding "GameObjects" is the
    // path itself; any other name is read from "GameObjects/" + name. A name that would leave
    // the content folders is refused: the level stays empty and is never written.
    void load(const std::string& name) override;
    // The compact JSON text of the level, members in file order; written back by `save` only
    // when it changed.
    std::string toJson() const override;

    std::string location;
    std::string templates;
    std::string level;
    std::string uid;
    std::string backgroundImage;
};
