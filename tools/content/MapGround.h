#pragma once

#include <rapidjson/document.h>

#include <map>
#include <string>
#include <vector>

// What grows where on a location's map: a cell's ground is its road or meadow (a property)
// when it has one, else the first standing object made on it (a pond); any other standing
// object on the cell is a tree planted on that ground, which blocks the road or hides it.
namespace content {

struct PlantedTree {
    int object = 0;     // index of the tree in the map's objects
    int x = 0, y = 0;   // the cell
    std::string tree;   // its map template
    std::string ground; // the template of the object that made the cell's ground
};

struct MapTemplate {
    std::string type; // "property", "static", "level", "loot", …
    int width = 1, height = 1;
};

// The map templates of a location_template.json document by uid; sizes below 1 count as 1.
std::map<std::string, MapTemplate> mapTemplates(const rapidjson::Value& templates);

// Every standing object (a "static") planted on another object's ground, in object order, once
// per cell. Objects of unknown templates are left out.
std::vector<PlantedTree> treesOnGround(const rapidjson::Value& objects,
                                       const std::map<std::string, MapTemplate>& templates);

} // namespace content
