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
    // the content folders is refused: the level stays empty and is never written. A file that
    // is missing, empty, not a JSON object, or whose "elements" is not an array also leaves the
    // level empty, and `getLoadFailure` says why.
    void load(const std::string& name) override;
    // The compact JSON text of the level, members in file order; written back by `save` only
    // when it changed.
    std::string toJson() const override;

    // Why the file could not be read, naming it ("<path>: not JSON (…)"); empty when it was
    // read. A level read whole may still list no element at all: it is then won at once.
    const std::string& getLoadFailure() const { return loadFailure_; }

    std::string location;
    std::string templates;
    std::string level;
    std::string uid;
    std::string backgroundImage;

private:
    std::string loadFailure_;
};
