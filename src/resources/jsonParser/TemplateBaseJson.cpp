#include "resources/jsonParser/TemplateBaseJson.h"

#include <cmath>
#include <cstdio>

namespace jsonParser {

void TemplateBaseJson::parse(const JsonValue& value) {
    BaseJson::parse(value);
    readFloat(value, "width", width);
    readFloat(value, "height", height);
    levelTable = readLevelTable(findMember(value, "levelProps"));
    if (const JsonValue* subs = findMember(value, "subDefs"); subs != nullptr && subs->IsObject()) {
        for (const auto& member : subs->GetObject()) {
            if (!member.value.IsObject())
                continue;
            BaseJson sub;
            sub.parse(member.value);
            subDefs.try_emplace(stringOf(member.name), std::move(sub));
        }
    }
}

std::string TemplateBaseJson::sizeFault() const {
    for (const auto& [dimension, size] : {std::pair{"width", width}, std::pair{"height", height}}) {
        if (std::isfinite(size) && size >= kSmallestSize && size <= kLargestSize)
            continue;
        char text[128];
        std::snprintf(text, sizeof text, "%s %g is not a size from %g to %g", dimension, static_cast<double>(size),
                      static_cast<double>(kSmallestSize), static_cast<double>(kLargestSize));
        return text;
    }
    return {};
}

} // namespace jsonParser
