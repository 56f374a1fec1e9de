#pragma once

#include "resources/CommonObject.h"

#include <rapidjson/document.h>

#include <vector>

// The objects placed on a map, in file order: the "childs" member of the map file.
class ChildrenListObjects {
public:
    ChildrenListObjects() = default;
    // Reads {"objects": [...]}; an "objects" member that is not an array gives no objects.
    explicit ChildrenListObjects(const rapidjson::Value& value);
    // {"objects": [...]}, the member present only when there are objects.
    rapidjson::Value save(rapidjson::Document::AllocatorType& allocator) const;

    std::vector<CommonObject> objects;
};
