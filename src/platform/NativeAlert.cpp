/*
 * Shows alerts through the bridge and runs a stored callback when the dismissal is reported.
 * showWithCallback files the tag and callback under the id the bridge returns; alertDidDismiss
 * takes the entry out by that id and calls it once. The table has no lock, so both belong on one
 * thread.
 */
#include "platform/NativeAlert.h"

#include "platform/PlatformBridge.h"

#include "engine/base/Log.h"

#include <unordered_map>
#include <utility>

namespace {
std::unordered_map<std::string, std::pair<std::int32_t, NativeAlert::Callback>>& registry() {
    static std::unordered_map<std::string, std::pair<std::int32_t, NativeAlert::Callback>> alerts;
    return alerts;
}
} // namespace

void NativeAlert::showWithCallback(const std::string& text1, const std::string& text2,
                                   const std::string& text3, const std::string& text4,
                                   const std::string& text5, std::int32_t tag, Callback callback) {
    auto* bridge = PlatformBridge::get();
    if (!bridge)
        return;
    std::optional<std::string> id = bridge->showNativeAlert(text1, text2, text3, text4, text5);
    if (!id)
        return;
    engine::log("nativeAlert showing %s", id->c_str());
    // An alert without a callback is not stored, so its dismissal finds no entry and is only
    // logged. An id that is already waiting has its entry overwritten.
    if (callback)
        registry()[*id] = {tag, std::move(callback)};
}

void NativeAlert::show(const std::string& text1, const std::string& text2, const std::string& text3) {
    showWithCallback(text1, text2, text3, "", "", 0, nullptr);
}

NativeAlert::ButtonType NativeAlert::buttonTypeFor(std::int32_t buttonIndex) {
    // The indexes are not the enum's values: index -1 is Positive (1) and -2 is Negative (-1), so
    // a plain cast would mix them up.
    switch (buttonIndex) {
    case -2:
        return ButtonType::Negative;
    case -1:
        return ButtonType::Positive;
    default:
        return ButtonType::Neutral;
    }
}

void NativeAlert::alertDidDismiss(const std::string& alertId, std::int32_t buttonIndex) {
    auto found = registry().find(alertId);
    if (found == registry().end()) {
        engine::log("nativeAlert alertDidDismiss NO CALLBACK");
        return;
    }
    // The entry goes before the callback runs, so a callback that shows another alert
    // under the same id keeps it, and one that dismisses again cannot run itself twice.
    auto [tag, callback] = std::move(found->second);
    registry().erase(found);
    ButtonType button = buttonTypeFor(buttonIndex);
    engine::log("nativeAlert alertDidDismiss %i (%s) with %i", tag, alertId.c_str(),
                static_cast<int>(button));
    // Needs no check for empty, since only callbacks that hold a function are stored.
    callback(tag, button);
}

std::size_t NativeAlert::pendingCount() {
    return registry().size();
}
