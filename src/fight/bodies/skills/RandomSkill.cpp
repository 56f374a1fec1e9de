#include "fight/bodies/skills/RandomSkill.h"

#include "fight/core/AB2BaseSprite.h"

#include "engine/base/Random.h"

RandomSkill::RandomSkill(BaseDef* def, AB2BaseSprite* sprite) : Skill(def, sprite) {
    useFrameHooks(true, false);
    getSprite()->visible("main", true);
    const Props::AdditionalProps extra = levelExtras(def);
    if (const auto it = extra.find("random"); it != extra.end())
        chance_ = it->second;
    savedArmor_ = getOwnArmor();
    savedDamage_ = getOwnDamage();
    clearOwnValues();
}

void RandomSkill::onStartUpdate() {
    // Compared in single precision, as the chance is stored: a chance of 0.3 lets 30 of the 101
    // draws through (0 to 29), not 31.
    const int draw = engine::random(0, 100);
    enable(static_cast<float>(draw / 100.0) < chance_);
}

void RandomSkill::enable(bool on) {
    if (on) {
        setOwnArmor(savedArmor_);
        setOwnDamage(savedDamage_);
    } else {
        clearOwnValues();
    }
}
