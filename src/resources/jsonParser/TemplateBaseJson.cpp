/*
 * Reads the members that sized templates share and checks that the size suits a physics body.
 * `parse` stores width and height with no range check; `sizeFault` is a separate call that judges
 * the stored values.
 */
#include "resources/jsonParser/TemplateBaseJson.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace jsonParser {

void TemplateBaseJson::parse(const JsonValue& value) {
    BaseJson::parse(value);
    static constexpr std::array<std::string_view, 4> kKeys = {"width", "height", "levelProps", "subDefs"};
    readMembers(value, kKeys, [this](std::size_t key, const JsonValue& member) {
        switch (key) {
        case 0:
            readFloat(member, width);
            break;
        case 1:
            readFloat(member, height);
            break;
        case 2:
            levelTable = readLevelTable(&member);
            break;
        default:
            readSubDefs(member);
        }
    });
}

void TemplateBaseJson::readSubDefs(const JsonValue& subs) {
    if (!subs.IsObject())
        return;
    for (const auto& member : subs.GetObject()) {
        if (!member.value.IsObject())
            continue;
        BaseJson sub;
        sub.parse(member.value);
        // The first entry of a repeated name is kept; a later one is parsed and then dropped.
        subDefs.try_emplace(stringOf(member.name), std::move(sub));
    }
}

std::string TemplateBaseJson::sizeFault() const {
    // Width is checked before height and the first fault ends the check, so a size of 0 by 2000 is
    // reported for its width alone. Both limits are themselves valid sizes.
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
