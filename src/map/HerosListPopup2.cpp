/*
 * Builds the hero choice as buttons that are thrown away and remade on each show, and passes a tap
 * on as the hero's uid. The back button and the list node come from init, so init must succeed
 * before show or setBackAction runs. Positions are set in resize alone, which reads the places
 * that show fills.
 */
#include "map/HerosListPopup2.h"

#include "fight/screen/FightPopups.h"

#include "data/BaseSpriteDef.h"
#include "data/HeroDef.h"
#include "engine/ui/Button.h"
#include "platform/AnalyticWrapper.h"

namespace {
// The hero's list picture; its big inventory picture when it has none, so the hero can
// still be chosen; empty (a button that draws nothing) without either.
std::string listPicture(const HeroDef& def) {
    if (!def.spriteDef)
        return {};
    std::string picture = def.spriteDef->getImageFromArtPack("inventory", "list");
    return picture.empty() ? def.spriteDef->getImageFromArtPack("inventory", "main") : picture;
}
} // namespace

HerosListPopup2* HerosListPopup2::create() {
    return fight_popups::createSquare(new HerosListPopup2());
}

bool HerosListPopup2::init() {
    if (!SimplePopup::init())
        return false;
    backButton_ = createButton(kBackImage, "");
    addButton(backButton_);
    listNode_ = engine::Node::create();
    addChild(listNode_);
    return true;
}

void HerosListPopup2::resize(const engine::Size& size) {
    SimplePopup::resize(size);
    // The list node exists only once init has passed the base class's own init.
    if (!listNode_)
        return;
    listNode_->setPosition(0.0f, 0.1f * size.width);
    const float b = 0.25f * size.width;
    const engine::Vec2 at[kPlaces] = {{-b, b}, {b, b}, {-b, -b}, {b, -b}};
    for (std::size_t i = 0; i < kPlaces; ++i)
        if (places_[i])
            places_[i]->setPosition(at[i]);
}

void HerosListPopup2::show(const std::vector<HeroDef*>& heroes) {
    AnalyticWrapper::logScreen("screen_heroes_list_popup");
    listNode_->removeAllChildren();
    // The old buttons have just left the list node, so resize must not reach them through these
    // pointers.
    places_.fill(nullptr);
    for (std::size_t i = 0; i < heroes.size(); ++i) {
        // A null entry still uses up its index: with {A, null, B}, B takes place 2, bottom left.
        if (!heroes[i])
            continue;
        engine::Button* button = engine::Button::create(listPicture(*heroes[i]));
        listNode_->addChild(button);
        // The uid is copied because the definitions need not outlive this call; selectAction_ is
        // read at the tap, so it may be set after show.
        button->addClickEventListener([this, uid = heroes[i]->uid](engine::Ref*) {
            if (selectAction_)
                selectAction_(uid);
        });
        if (i < kPlaces)
            places_[i] = button;
    }
    SimplePopup::show();
}

void HerosListPopup2::setBackAction(std::function<void()> action) {
    backButton_->addClickEventListener(actOnEveryTap(std::move(action)));
}
