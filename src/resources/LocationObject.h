#pragma once

#include <rapidjson/document.h>

#include <map>
#include <string>

// One location of the locations file: the file of each of its levels by level id.
class LocationObject {
public:
    LocationObject() = default;
    // Reads a location object; of two levels with the same id the first counts, and a level
    // file name that would leave the content folders is left out.
    explicit LocationObject(const rapidjson::Value& json);

    // The location object: "file", then "levels" in ascending id order.
    rapidjson::Value save(rapidjson::Document::AllocatorType& allocator) const;

    std::map<std::string, std::string> levels;
    // Kept with the location and written back; nothing reads it.
    std::string file;
};
