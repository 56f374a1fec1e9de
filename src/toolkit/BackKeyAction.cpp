#include "toolkit/BackKeyAction.h"

#include "engine/events/Event.h"
#include "engine/events/EventListener.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"

void BackKeyAction::listenOn(engine::Node* screen) {
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::KeyCode code, engine::Event*) {
        if (code == engine::KeyCode::KEY_BACK)
            run();
    };
    engine::Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(keys, screen);
}

void BackKeyAction::run() const {
    // A copy: the running action may be replaced, and with it the one the member holds.
    const std::function<void()> action = action_;
    if (action)
        action();
}
