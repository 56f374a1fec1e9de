/*
 * Works out which standing objects of a map share a cell with the ground under them. mapTemplates
 * first turns the templates file into footprints by uid; treesOnGround then uses them to lay the
 * placed objects over a grid and lists the static ones that are not their cell's ground. Members
 * that are missing or of an unexpected type are skipped or replaced by defaults, with nothing
 * reported.
 */
#include "content/MapGround.h"

#include <algorithm>
#include <utility>

namespace content {

namespace {

std::string text(const rapidjson::Value& value, const char* member) {
    if (!value.IsObject())
        return {};
    const auto it = value.FindMember(member);
    return it != value.MemberEnd() && it->value.IsString() ? it->value.GetString() : std::string();
}

double number(const rapidjson::Value& value, const char* member, double fallback) {
    if (!value.IsObject())
        return fallback;
    const auto it = value.FindMember(member);
    return it != value.MemberEnd() && it->value.IsNumber() ? it->value.GetDouble() : fallback;
}

// Footprints larger than any map are not walked cell by cell.
int cellsAcross(double size) {
    // Clamped before the cast, so a size of 0 or less still covers one cell; 2.7 becomes 2 and
    // 1000 becomes 256.
    return static_cast<int>(std::clamp(size, 1.0, 256.0));
}

} // namespace

std::map<std::string, MapTemplate> mapTemplates(const rapidjson::Value& templates) {
    std::map<std::string, MapTemplate> out;
    if (!templates.IsObject())
        return out;
    const auto childs = templates.FindMember("childs");
    if (childs == templates.MemberEnd() || !childs->value.IsObject())
        return out;
    const auto ids = childs->value.FindMember("ids");
    if (ids == childs->value.MemberEnd() || !ids->value.IsArray())
        return out;
    for (const auto& unit : ids->value.GetArray()) {
        MapTemplate t;
        t.type = text(unit, "type");
        if (const auto size = unit.IsObject() ? unit.FindMember("size") : unit.MemberEnd();
            unit.IsObject() && size != unit.MemberEnd()) {
            t.width = cellsAcross(number(size->value, "width", 1.0));
            t.height = cellsAcross(number(size->value, "height", 1.0));
        }
        // emplace keeps the first template of a repeated uid; one without a uid is filed under the
        // empty string.
        out.emplace(text(unit, "uid"), t);
    }
    return out;
}

std::vector<PlantedTree> treesOnGround(const rapidjson::Value& objects,
                                       const std::map<std::string, MapTemplate>& templates) {
    std::vector<PlantedTree> out;
    if (!objects.IsArray())
        return out;
    // Each cell's ground: its road or meadow (a property) when it has one, else the first
    // standing object made on it (a pond, say). Every other standing object there is planted.
    struct Cell {
        int property = -1;
        std::vector<int> statics;
    };
    std::map<std::pair<int, int>, Cell> cells;
    for (rapidjson::SizeType i = 0; i < objects.Size(); ++i) {
        const rapidjson::Value& object = objects[i];
        const auto found = templates.find(text(object, "id"));
        if (found == templates.end())
            continue;
        const MapTemplate& t = found->second;
        if (t.type != "property" && t.type != "static")
            continue;
        // The cast drops the fraction toward zero, so 3.9 gives cell 3.
        const int x = static_cast<int>(number(object, "x", 0.0)),
                  y = static_cast<int>(number(object, "y", 0.0));
        // The footprint grows toward larger x and y: 2 wide and 1 high at (3, 5) covers (3, 5) and
        // (4, 5).
        for (int a = 0; a < t.width; ++a)
            for (int b = 0; b < t.height; ++b) {
                Cell& cell = cells[{x + a, y + b}];
                if (t.type == "static")
                    cell.statics.push_back(static_cast<int>(i));
                else if (cell.property < 0)
                    cell.property = static_cast<int>(i);
            }
    }
    auto id = [&objects](int index) { return text(objects[static_cast<rapidjson::SizeType>(index)], "id"); };
    for (const auto& [at, cell] : cells) {
        if (cell.statics.empty())
            continue;
        // With a pond as object 0, a tree as object 1 and a road as object 2 on one cell, the road
        // is the ground and both others are listed on it; without the road, the pond is the ground
        // and only the tree is listed.
        const int ground = cell.property >= 0 ? cell.property : cell.statics.front();
        for (int tree : cell.statics)
            if (tree != ground)
                out.push_back({tree, at.first, at.second, id(tree), id(ground)});
    }
    // Cells were visited by x, then y; the stable sort groups entries by object and keeps that
    // order within each.
    std::stable_sort(out.begin(), out.end(),
                     [](const PlantedTree& a, const PlantedTree& b) { return a.object < b.object; });
    return out;
}

} // namespace content
