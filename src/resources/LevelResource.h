#pragma once

#include "resources/BaseResource.h"
#include "resources/LevelObject.h"

#include <string>
#include <vector>

// A level file: what the arena holds when the level starts, in file order, with the level's
// background image and the templates file its bodies are made from. The fight works on a copy.
class LevelResource : public BaseResource, public std::vector<LevelObject> {
public:
    // The empty name reads "GameObjects/BaseLevels.json"; a name holding "GameObjects" is the
    // path itself; any other name is read from "GameObjects/" + name. A name that would leave
    // the content folders is refused: the level stays empty and is never written.
    void load(const std::string& name) override;
    // Writes the level to its path, but only when it differs from what was loaded, so a saved
    // copy never shadows a newer shipped file.
    void save() override;

    // The compact JSON text of the level, members in file order.
    std::string toJson() const;

    std::string path;
    std::string location;
    std::string templates;
    std::string level;
    std::string uid;
    std::string backgroundImage;

private:
    std::string loadedJson;
};
