#pragma once

#include "actions/BaseAction.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace lambda_action_detail {
// Callables that can be empty, and are then refused.
template <typename F> inline constexpr bool kMayBeEmpty = std::is_pointer_v<F>;
template <typename R, typename... A> inline constexpr bool kMayBeEmpty<std::function<R(A...)>> = true;
} // namespace lambda_action_detail

// One step of game logic as a function: each step calls it with the frame's time step, and
// the action is done once it returns true. It keeps being called if stepped again after that.
//
// `create` keeps the callable itself inside the action, not in a std::function: the
// action's own virtual `step` already hides its type, so a step costs one indirect call
// and touches one object.
class LambdaAction : public BaseAction {
public:
    using Function = std::function<bool(float)>;

    // Any callable taking the time step and answering whether it is done. None for an empty
    // function (nullptr, an empty std::function, a null function pointer).
    template <typename F> static LambdaAction* create(F&& function);

    bool isDone() const final { return isDoneFlag(); }

protected:
    LambdaAction() : BaseAction(KeepsDoneFlag{}) {}

private:
    template <typename F> class Holding;
};

template <typename F> class LambdaAction::Holding final : public LambdaAction {
public:
    explicit Holding(F function) : function_(std::move(function)) {}
    void step(float dt) override { storeFlags(std::invoke(function_, dt)); }

private:
    F function_;
};

template <typename F> LambdaAction* LambdaAction::create(F&& function) {
    using Callable = std::decay_t<F>;
    if constexpr (std::is_null_pointer_v<Callable>) {
        return nullptr;
    } else {
        static_assert(std::is_invocable_r_v<bool, Callable&, float>,
                      "a step takes a float and answers a bool");
        if constexpr (lambda_action_detail::kMayBeEmpty<Callable>) {
            if (!function)
                return nullptr;
        }
        auto* action = new Holding<Callable>(std::forward<F>(function));
        action->autorelease();
        return action;
    }
}
