/*
 * Reads a hero template and builds hero definitions from it. The numbers of "skills" and "levels"
 * are kept in sorted maps, so `create` adds them by skill name and by ascending number, not in
 * file order.
 */
#include "resources/jsonParser/HeroObject.h"

#include "data/HeroType.h"

#include <charconv>

namespace jsonParser {

void HeroObject::parse(const JsonValue& value) {
    TemplateBaseJson::parse(value);
    if (const JsonValue* skills = findMember(value, "skills"); skills != nullptr && skills->IsObject()) {
        for (const auto& member : skills->GetObject()) {
            // Numbers such as 2.0 are skipped; of two equal names the first stays.
            if (member.value.IsInt())
                skillNumbers.try_emplace(stringOf(member.name), member.value.GetInt());
        }
    }
    if (const JsonValue* table = findMember(value, "levels"); table != nullptr && table->IsObject()) {
        for (const auto& member : table->GetObject()) {
            const char* first = member.name.GetString();
            const char* last = first + member.name.GetStringLength();
            int32_t number = 0;
            // "12" gives 12. "12a" stops before the end and "" is an error, so both are skipped,
            // as is "+3". "7" and "07" are the same key, and the first one read stays.
            auto [end, error] = std::from_chars(first, last, number);
            float amount = 0.0f;
            // Only a name that is a whole integer counts.
            if (error == std::errc() && end == last && last != first && readFloat(member.value, amount))
                levels.try_emplace(number, amount);
        }
    }
}

std::unique_ptr<HeroDef> HeroObject::create() const {
    auto def = std::make_unique<HeroDef>(width, height);
    def->subtype = static_cast<int32_t>(HeroTypeCoverter::ToType(subtype));
    fillIdentity(*def);
    // Without a table or art, the definition keeps what its constructor set.
    if (levelTable)
        def->updatableDef = std::make_unique<BaseUpdatableDef>(levelTable);
    if (artPacks)
        def->spriteDef = makeSprite();
    for (const auto& [skill, number] : skillNumbers)
        def->addSkill(skill, number);
    for (const auto& [number, amount] : levels)
        def->addLevel(number, amount);
    return def;
}

} // namespace jsonParser
