#pragma once

#include "resources/ChildrenListObjects.h"
#include "resources/Unit.h"

#include <memory>
#include <vector>

// Turns the objects placed on a map into map objects, using the map object templates file
// "location_template.json".
class UnitsFactory {
public:
    // One new map object per placed object whose template exists and has main art, in file
    // order; empty when there are no children (the templates file is then not read).
    static std::vector<std::unique_ptr<Unit>> create(const ChildrenListObjects* children);
};

// The process-wide front of `UnitsFactory`.
class Factory {
public:
    static Factory& getInstance();
    std::vector<std::unique_ptr<Unit>> create(const ChildrenListObjects* children) const;
};
