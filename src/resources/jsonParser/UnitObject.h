#pragma once

#include "engine/base/Size.h"
#include "resources/Unit.h"
#include "resources/UnitType.h"
#include "resources/jsonParser/ArtObjectJson.h"

#include <memory>
#include <string>

namespace jsonParser {

// One map template: the kind, footprint, texts and art of a kind of map object. Its art packs
// are those of the map; the pack "map" must hold the art object "main".
class UnitObject : public ArtPackObjectJson {
public:
    UnitObject() = default;
    // Declared because the destructor is: records move into their maps rather than copy.
    UnitObject(const UnitObject&) = default;
    UnitObject(UnitObject&&) noexcept = default;
    UnitObject& operator=(const UnitObject&) = default;
    UnitObject& operator=(UnitObject&&) noexcept = default;
    virtual ~UnitObject() = default;

    // Takes each present member; values already held stay where the element gives none.
    void parse(const JsonValue& value);
    // A new map object at (0, 0, 0) with its own sprite definition; null without main art.
    std::unique_ptr<Unit> create() const;
    // The art object "main" of the pack "map", or null.
    const ArtObjectJson* getMainArtObject() const;

    std::string levelId;
    std::string uid;
    std::string description;
    std::string title;
    UnitType type = eUndef;
    engine::Size size;
};

} // namespace jsonParser
