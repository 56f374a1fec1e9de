#pragma once

#include "map/AUnitView.h"

#include "fight/sprites/BaseSprite.h"
#include "fight/sprites/JellyDrop.h"

class BaseSpriteDef;

namespace engine {
class Button;
}

// The picture of one map unit: the frame animations of the unit's "map" art, each of its
// single pictures as a button that reports taps to the unit (while the unit lets it), and
// four particles for the burst of a won level.
//
// Lifecycle: made by the map screen inside its map node, which owns it; its unit places it,
// shows and hides its parts and steps the actions it returns.
class UnitView : public BaseSprite, public AUnitView {
public:
    static constexpr const char* kMapPack = "map";
    static constexpr const char* kParticleImage = "creatures/out.png";

    // None without a definition.
    static UnitView* create(BaseSpriteDef* def);

    // One hidden, untouchable button per single picture with an image, in name order, at the
    // origin with the picture's anchor; a name already registered keeps its first button.
    void loadSSWidgets(const BaseSpriteDef::ArtPack& pack);

    void setPresenter(AUnitPresenter* presenter) override;
    void setPosition(engine::Vec2 position) override { engine::Node::setPosition(position); }
    void setZOrder(int zOrder) override { setLocalZOrder(zOrder); }
    // Started on this view for whoever holds the action to step; the engine's runner never
    // sees it.
    void runAct(engine::Action* action) override;
    void setClickable(bool clickable) override;
    // Plays an animation in place of everything the unit showed, its pictures' buttons too, so
    // a walking hero no longer shows its standing picture over its walk. A name without an
    // animation leaves the pictures as they are.
    void runSSAnimation(const std::string& name, bool loop) override;
    // Two (count 2) or four particles, `height` screen units high and wide.
    BaseAction* jellyDrop(int count, float height) override;
    // Only takes the view off the map: the map node owns it.
    void remove() override { removeFromParent(); }

    AUnitPresenter* getPresenter() const { return presenter_; }
    engine::Button* getButton(const std::string& name) const;
    const JellyDrop::Particles& getParticles() const { return particles_; }

protected:
    explicit UnitView(BaseSpriteDef* def);

private:
    AUnitPresenter* presenter_ = nullptr;  // not owned: the map presenter owns the units; may be null
    std::map<std::string, engine::Button*> buttons_;  // children; the sprite keeps a reference on each
    JellyDrop::Particles particles_{};                // children, made hidden
};
