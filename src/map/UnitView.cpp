/*
 * Builds a map unit's picture from its definition's map art: frame animations, one button per
 * single picture and a few particles, all hidden until something shows them. A tap travels from a
 * button through this view to the presenter. Buttons also start untouchable, so a unit has to show
 * them and call setClickable before taps arrive.
 */
#include "map/UnitView.h"

#include "map/AUnitPresenter.h"

#include "fight/screen/ScreenPicture.h"

#include "data/ArtObject.h"
#include "data/BaseSpriteDef.h"
#include "engine/scene/Action.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

namespace {
// Handed to the base constructor in place of real art, because the constructor below loads the
// pictures itself, as buttons.
const BaseSpriteDef::ArtPack kNoImages;
} // namespace

UnitView* UnitView::create(BaseSpriteDef* def) {
    if (!def)
        return nullptr;
    auto* view = new UnitView(def);
    view->autorelease();
    return view;
}

UnitView::UnitView(BaseSpriteDef* def) : BaseSprite(def, kNoImages) {
    const auto& pack = def->getArtPack(kMapPack);
    loadSSAnimations(pack);
    loadSSWidgets(pack);
    for (engine::ImageView*& particle : particles_) {
        particle = createScreenPicture(kParticleImage, "map");
        particle->setVisible(false);
        addChild(particle);
    }
}

void UnitView::loadSSWidgets(const BaseSpriteDef::ArtPack& pack) {
    for (const auto& [name, art] : pack) {
        if (name.empty() || art.getType() != ArtObject::kImage || art.getImg().empty())
            continue;
        engine::Button* button = engine::Button::create(art.getImg());
        button->setPosition(0.0f, 0.0f);
        button->setAnchorPoint(art.getAnchor());
        addChild(button);
        button->setVisible(false);
        button->setTouchEnabled(false);
        // The presenter is looked up at the moment of the tap, so it may be set, replaced or
        // cleared after the buttons are made. The listener holds this view's raw pointer.
        button->addClickEventListener([this](engine::Ref*) {
            if (presenter_)
                presenter_->onClicked();
        });
        // A repeated name leaves the new button a hidden, untouchable child outside the map, where
        // setClickable and getButton do not reach it.
        if (buttons_.count(name))
            continue;
        buttons_[name] = button;
        addWidget(name, button);
    }
}

void UnitView::setPresenter(AUnitPresenter* presenter) {
    // Stored before the call back, so a setView that uses this view already finds its presenter.
    // Passing null only detaches; the former presenter is not told.
    presenter_ = presenter;
    if (presenter_)
        presenter_->setView(this);
}

void UnitView::runAct(engine::Action* action) {
    if (action)
        action->startWithTarget(this);
}

void UnitView::runSSAnimation(const std::string& name, bool loop) {
    // Checked first so that an unknown name does not leave the unit blank. Nothing here shows the
    // buttons again afterwards; that is up to the caller.
    if (getAniamtedSprite(name).sprite)
        for (auto& [art, button] : buttons_)
            button->setVisible(false);
    BaseSprite::runSSAnimation(name, loop);
}

void UnitView::setClickable(bool clickable) {
    for (auto& [name, button] : buttons_)
        button->setTouchEnabled(clickable);
}

BaseAction* UnitView::jellyDrop(int count, float height) {
    // The nearer pair flies 0.75 to 1 height out, the farther pair 0.5 to 1.
    static constexpr JellyDrop::Paths kPaths = {{
        {0.0f, 1.0f, 0.75f, 1.0f, 0.125f},
        {0.05f, -1.0f, 0.75f, 1.0f, 0.25f},
        {0.1f, 1.0f, 0.5f, 1.0f, 0.5f},
        {0.15f, -1.0f, 0.5f, 1.0f, 0.625f},
    }};
    // Every burst is handed the same particle pictures, so bursts on one view share them.
    return JellyDrop::burst(particles_, kPaths, count, height);
}

engine::Button* UnitView::getButton(const std::string& name) const {
    // A lookup with find adds no empty entry for an unknown name; callers have to expect null.
    const auto it = buttons_.find(name);
    return it == buttons_.end() ? nullptr : it->second;
}
