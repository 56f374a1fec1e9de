#include "fight/bodies/BodyActs.h"

#include "fight/ABaseSprite.h"
#include "fight_view/SSAnimate.h"

#include "actions/ActionWrapper.h"
#include "actions/LambdaAction.h"

namespace BodyActs {

BaseAction* once(std::function<void()> work) {
    return LambdaAction::create([work = std::move(work)](float) {
        work();
        return true;
    });
}

BaseAction* forever() {
    return LambdaAction::create([](float) { return false; });
}

BaseAction* everyStep(std::function<void(float)> work) {
    return LambdaAction::create([work = std::move(work)](float dt) {
        work(dt);
        return false;
    });
}

BaseAction* playOnce(ABaseSprite* sprite, const std::string& part) {
    SSAnimate* animation = sprite ? sprite->getSSAnimation(part) : nullptr;
    if (!animation)
        return once([] {});
    return ActionWrapper::create(animation, false);
}

BaseAction* playForever(ABaseSprite* sprite, const std::string& part) {
    SSAnimate* animation = sprite ? sprite->getSSAnimation(part) : nullptr;
    if (!animation)
        return forever();
    return ActionWrapper::create(animation, true);
}

} // namespace BodyActs
