/*
 * Reads the shared members through BaseJson, then the size, the levels and the nested definitions.
 */
#include "resources/jsonParser/TemplateBaseJson.h"

namespace jsonParser {

void TemplateBaseJson::parse(const JsonValue& value) {
    BaseJson::parse(value);
    readFloat(value, "width", width);
    readFloat(value, "height", height);
    parseLevelProps(findMember(value, "levelProps"), levelProps);
    if (const JsonValue* subs = findMember(value, "subDefs"); subs != nullptr && subs->IsObject()) {
        for (const auto& member : subs->GetObject()) {
            if (!member.value.IsObject())
                continue;
            // A nested definition is read as a BaseJson, so any size or levels written in it are
            // ignored. Of two of one name the first stays.
            BaseJson sub;
            sub.parse(member.value);
            subDefs.try_emplace(stringOf(member.name), std::move(sub));
        }
    }
}

} // namespace jsonParser
