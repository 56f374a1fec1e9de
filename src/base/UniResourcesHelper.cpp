/*
 * Keeps the one display profile and applies its scale to widget trees.
 */
#include "base/UniResourcesHelper.h"

#include "engine/scene/Node.h"

std::unique_ptr<UniResourcesHelper>& UniResourcesHelper::instance() {
    static std::unique_ptr<UniResourcesHelper> helper;
    return helper;
}

void UniResourcesHelper::init(float scale, const engine::Size& winSize, int designedSize) {
    auto& helper = instance();
    // Assigning in place keeps pointers already handed out by `getInstance` valid; only
    // `resetInstance` ends them.
    if (helper)
        *helper = UniResourcesHelper(scale, winSize, designedSize);
    else
        helper.reset(new UniResourcesHelper(scale, winSize, designedSize));
}

UniResourcesHelper* UniResourcesHelper::getInstance() {
    return instance().get();
}

void UniResourcesHelper::resetInstance() {
    instance().reset();
}

void UniResourcesHelper::scaleWidget(engine::Node* node, int depth) const {
    if (!node)
        return;
    // Scales the present values, so a second call on the same tree would scale it twice: at 0.5, a
    // width of 100 becomes 50, then 25.
    node->setPosition(node->getPosition() * scale_);
    node->setContentSize(node->getContentSize() * scale_);
    for (engine::Node* child : node->getChildren())
        scaleWidget(child, depth + 1);
}
