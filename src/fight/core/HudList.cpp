/*
 * Keeps running elements in start order and lets them change the list while it is stepped. A step
 * walks a snapshot of the list, and elements removed meanwhile are parked in a second vector that
 * is emptied after the walk. Outside a walk, removal destroys at once.
 */
#include "fight/core/HudList.h"

#include "fight/core/HudElement.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cassert>

HudList::HudList() = default;

HudList::~HudList() = default;

void HudList::add(std::unique_ptr<HudElement> element) {
    assert(element);
    if (!element)
        return;
    elements_.push_back(std::move(element));
}

void HudList::step(float dt) {
    assert(!stepping_);
    if (stepping_)
        return;
    // An update may add to or erase from elements_, which would invalidate iterators into it.
    std::vector<HudElement*> running;
    // Elements do not retain their nodes, so these references keep a detached node alive until the
    // walk ends.
    std::vector<engine::RefPtr<engine::Node>> pictures;
    running.reserve(elements_.size());
    for (const auto& element : elements_) {
        running.push_back(element.get());
        if (engine::Node* node = element->getNode())
            pictures.emplace_back(node);
    }
    stepping_ = true;
    for (HudElement* element : running)
        if (contains(element))
            element->update(dt);
    stepping_ = false;
    removed_.clear();
}

void HudList::removeDone() {
    // Collected first, because remove erases from elements_.
    std::vector<HudElement*> done;
    for (const auto& element : elements_)
        if (element->isDone())
            done.push_back(element.get());
    for (HudElement* element : done)
        remove(element);
}

void HudList::remove(HudElement* element) {
    const auto it =
        std::find_if(elements_.begin(), elements_.end(),
                     [element](const std::unique_ptr<HudElement>& e) { return e.get() == element; });
    if (it == elements_.end())
        return;
    if (engine::Node* node = element->getNode())
        node->removeFromParent();
    // The element may be inside its own update here, so its destruction has to wait.
    if (stepping_)
        removed_.push_back(std::move(*it));
    elements_.erase(it);
}

void HudList::clear() {
    if (stepping_)
        for (auto& element : elements_)
            removed_.push_back(std::move(element));
    elements_.clear();
}

bool HudList::contains(const HudElement* element) const {
    return std::any_of(elements_.begin(), elements_.end(),
                       [element](const std::unique_ptr<HudElement>& e) { return e.get() == element; });
}
