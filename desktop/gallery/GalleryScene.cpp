/*
 * Builds one gallery page as a scene: backdrop, page, header, footer and key listener. The page
 * gets the height left between header and footer. Moving to a neighbour replaces the whole scene
 * with a new one made from that page's index, so no page state is carried over.
 */
#include "gallery/GalleryScene.h"

#include "Gallery.h"
#include "gallery/GalleryLook.h"

#include "engine/events/EventListener.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

GalleryScene* GalleryScene::create(int index) {
    auto* scene = new GalleryScene();
    return engine::autoreleasedIfInitialised(scene, scene->initWithPage(index));
}

bool GalleryScene::initWithPage(int index) {
    const auto& pages = Gallery::pages();
    // The range check comes first, so a bad index never reaches init or pages[index].
    if (index < 0 || index >= static_cast<int>(pages.size()) || !init())
        return false;
    // Must be set before the header and footer are added: the counter and the neighbours' indices
    // are worked out from it.
    index_ = index;
    const engine::Size window = getContentSize();
    addChild(engine::LayerColor::create(gallery::kBackdrop, window.width, window.height));

    const float header = gallery::scaled(kHeaderHeight), footer = gallery::scaled(kFooterHeight);
    // The two bands take 520 + 420 = 940 design units; in a window lower than that the page gets
    // height 0 instead of a negative one.
    const engine::Size area(window.width, std::max(0.0f, window.height - header - footer));
    page_ = pages[index].create(area);
    // A page that could not be made leaves page_ null, yet the scene still opens with its title
    // and buttons.
    if (page_) {
        page_->setName("page");
        page_->setPosition(0, footer);
        addChild(page_);
    }
    addHeader(pages[index].title);
    addFooter();
    listenForBack();
    return true;
}

void GalleryScene::addHeader(const std::string& title) {
    const engine::Size window = getContentSize();
    // This is the middle of the header, 260 units below the window's top edge. The title therefore
    // sits 190 units below that edge and the counter 410.
    const float top = window.height - gallery::scaled(kHeaderHeight) * 0.5f;
    auto* name = gallery::label(title, gallery::kTitleFace, 220, gallery::kInk);
    name->setPosition(window.width * 0.5f, top + gallery::scaled(70));
    addChild(name);
    const std::string counter =
        "gallery page " + std::to_string(index_ + 1) + " of " + std::to_string(Gallery::pages().size());
    auto* where = gallery::label(counter, gallery::kBodyFace, 130, gallery::kMutedInk);
    where->setPosition(window.width * 0.5f, top - gallery::scaled(150));
    addChild(where);
}

void GalleryScene::addFooter() {
    const engine::Size window = getContentSize();
    const float y = gallery::scaled(kFooterHeight) * 0.5f;
    const int count = static_cast<int>(Gallery::pages().size());
    // The handler keeps only an index and makes the scene when clicked. Making it here would
    // recurse without end, since each new scene adds a footer of its own.
    const auto goTo = [](int index) {
        return [index](engine::Ref*) {
            engine::Director::getInstance()->replaceScene(GalleryScene::create(index));
        };
    };

    auto* previous = gallery::button("gallery/button_round", "<", 200);
    previous->setName("previous");
    previous->setPosition(gallery::scaled(300), y);
    // Adding count keeps the left side from going negative: with 5 pages, index 0 gives (0 + 5 -
    // 1) % 5 = 4, whereas -1 % 5 is -1 in C++, which initWithPage rejects.
    previous->addClickEventListener(goTo((index_ + count - 1) % count));
    addChild(previous);

    auto* next = gallery::button("gallery/button_round", ">", 200);
    next->setName("next");
    next->setPosition(window.width - gallery::scaled(300), y);
    // Wraps the other way: with 5 pages, index 4 gives 5 % 5 = 0.
    next->addClickEventListener(goTo((index_ + 1) % count));
    addChild(next);

    auto* hint = gallery::label("Esc quits", gallery::kBodyFace, 120, gallery::kMutedInk);
    hint->setPosition(window.width * 0.5f, y);
    addChild(hint);
}

void GalleryScene::listenForBack() {
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [](engine::KeyCode code, engine::Event*) {
        if (code == engine::KeyCode::KEY_BACK)
            engine::Director::getInstance()->end();
    };
    engine::Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(keys, this);
}
