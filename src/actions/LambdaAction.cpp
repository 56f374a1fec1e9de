/*
 * Wraps a function in an autoreleased action; an empty function gives none.
 */
#include "actions/LambdaAction.h"

LambdaAction* LambdaAction::create(Function function) {
    if (!function)
        return nullptr;
    auto* action = new LambdaAction(std::move(function));
    action->autorelease();
    return action;
}
