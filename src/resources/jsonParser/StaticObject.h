#pragma once

#include "resources/jsonParser/TemplateBaseJson.h"

#include <memory>

namespace jsonParser {

// A static arena object: a wall or a finish line.
class StaticObject : public TemplateBaseJson {
public:
    void parse(const JsonValue& value) { TemplateBaseJson::parse(value); }
    // Null unless the subtype is "wall", "finish" or "finish_creature".
    std::unique_ptr<BaseDef> create() const;
};

} // namespace jsonParser
