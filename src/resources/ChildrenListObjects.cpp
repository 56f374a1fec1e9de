/*
 * Turns the "objects" array into CommonObject values and back, keeping its order.
 */
#include "resources/ChildrenListObjects.h"

#include "resources/jsonParser/JsonRead.h"

ChildrenListObjects::ChildrenListObjects(const rapidjson::Value& value) {
    const auto* list = jsonParser::findMember(value, "objects");
    if (!list || !list->IsArray())
        return;
    objects.reserve(list->Size());
    // No element is skipped, whatever its type, so positions match the file: [5] gives one object
    // with default fields.
    for (const auto& element : list->GetArray())
        objects.emplace_back(element);
}

rapidjson::Value ChildrenListObjects::save(rapidjson::Document::AllocatorType& allocator) const {
    rapidjson::Value out(rapidjson::kObjectType);
    if (objects.empty())
        return out;
    rapidjson::Value list(rapidjson::kArrayType);
    for (const CommonObject& object : objects)
        list.PushBack(object.save(allocator), allocator);
    out.AddMember("objects", list, allocator);
    return out;
}
