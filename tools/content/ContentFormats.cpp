/*
 * Builds the tree of shapes that a parsed data file is walked against, one tree per kind of file.
 * Small builders for parts that recur, such as art packs and level rows, are nested into the
 * public functions. A member left out of a tree is reported as not read, and one outside the
 * required list may be absent without a problem, so the lists here must follow what the readers
 * take.
 */
#include "ContentFormats.h"

namespace content {

namespace {

using Members = std::map<std::string, ShapePtr>;

ShapePtr vec2() {
    return object({{"x", number()}, {"y", number()}});
}

ShapePtr artPacks() {
    ShapePtr art =
        object({{"anchor", vec2()}, {"offset", vec2()}, {"img", string()}, {"frames", arrayOf(string())}});
    return mapOf(mapOf(art));
}

ShapePtr gameValues() {
    // A plain number fits the first shape; {"sum": 1, "mul": 2} falls through to the second. A
    // value that fits neither, such as the text "5", is reported as not an object, since only the
    // last shape's problems are kept.
    return mapOf(either(number(), object({{"sum", number()}, {"mul", number()}})));
}

ShapePtr levelProps() {
    ShapePtr skill = object({{"uid", string()}, {"level", number()}}, {"uid"});
    // No member of a row is required, so an empty row passes; only a skill inside it must name its
    // uid.
    return arrayOf(object({
        {"level", integer()},
        {"armor", gameValues()},
        {"damage", gameValues()},
        {"healthPoints", integer()},
        {"skills", arrayOf(skill)},
        {"additionalProps", mapOf(number())},
        {"price", object({{"coins", number()}, {"jewels", number()}})},
    }));
}

Members baseMembers() {
    return {{"uid", string()},  {"name", string()},  {"description", string()}, {"subtype", string()},
            {"type", string()}, {"layer", string()}, {"artPacks", artPacks()}};
}

Members templateBaseMembers() {
    Members members = baseMembers();
    members["width"] = number();
    members["height"] = number();
    members["levelProps"] = levelProps();
    // Sub-definitions take the base members alone, so a width or a further subDefs inside one is
    // reported as not read.
    members["subDefs"] = mapOf(object(baseMembers()));
    return members;
}

ShapePtr templateOf(Members members) {
    return object(std::move(members), {"uid"});
}

} // namespace

ShapePtr templatesFile() {
    Members creature = templateBaseMembers();
    creature["minHeroLevel"] = integer();
    creature["skills"] = arrayOf(string());
    Members hero = templateBaseMembers();
    // A hero's skills are an object of whole numbers under free names, while a creature's are an
    // array of strings.
    hero["skills"] = mapOf(integer());
    hero["levels"] = mapOf(number());
    // Starts from the smaller base set, so width, height or subDefs on a skill is reported.
    Members skill = baseMembers();
    skill["levelProps"] = levelProps();
    return object({
        {"heroes", arrayOf(templateOf(hero))},
        {"loots", arrayOf(templateOf(creature))},
        {"skills", arrayOf(templateOf(skill))},
        {"creatures", arrayOf(templateOf(creature))},
        {"statics", arrayOf(templateOf(templateBaseMembers()))},
    });
}

ShapePtr levelFile() {
    ShapePtr element = object(
        {{"template", string()}, {"type", string()}, {"x", number()}, {"y", number()}, {"level", integer()}},
        {"template", "type"});
    return object({{"location", string()},
                   {"templates", string()},
                   {"level", string()},
                   {"uid", string()},
                   {"background_image", string()},
                   {"elements", arrayOf(element)}});
}

ShapePtr locationsFile() {
    // some_info is listed with a shape that takes anything, which keeps it from being reported as
    // not read while its content goes unchecked.
    ShapePtr location = object({{"file", string()}, {"levels", mapOf(string())}, {"some_info", any()}});
    return object({{"locations", mapOf(location)}});
}

ShapePtr mapFile() {
    ShapePtr placed = object({{"x", number()},
                              {"y", number()},
                              {"z", number()},
                              {"id", string()},
                              {"description", string()},
                              {"level_id", string()}},
                             {"id"});
    return object({{"uid", string()},
                   {"templates", string()},
                   {"background_color", object({{"R", integer()}, {"G", integer()}, {"B", integer()}})},
                   {"start_position", object({{"x", number()}, {"y", number()}, {"z", number()}})},
                   {"childs", object({{"objects", arrayOf(placed)}})}});
}

ShapePtr mapTemplatesFile() {
    ShapePtr unit =
        object({{"uid", string()},
                {"type", string()},
                {"size", object({{"width", number()}, {"height", number()}}, {"width", "height"})},
                {"title", string()},
                {"description", string()},
                {"level_id", string()},
                {"artPacks", artPacks()}},
               {"uid", "type", "size", "artPacks"});
    return object({{"childs", object({{"ids", arrayOf(unit)}})}});
}

ShapePtr gameConfFile() {
    return object(
        {{"coins", number()},
         {"pink", number()},
         {"blue", number()},
         {"startLocation", string()},
         {"effects", boolean()},
         {"lootsAvailableInShop", arrayOf(object({{"uid", string()}, {"level", number()}}, {"uid"}))}});
}

ShapePtr translationFile() {
    // is_image must be a whole number, so true is reported as not an integer.
    ShapePtr element = object({{"path", arrayOf(string())}, {"value", string()}, {"is_image", integer()}},
                              {"path", "value"});
    return object({{"Screens", mapOf(arrayOf(element))}, {"Templates", mapOf(mapOf(string()))}});
}

} // namespace content
