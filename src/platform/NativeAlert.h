#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The platform's own alert dialogs. An alert shown with a callback is remembered by the id
// the Java side gave it until the Java side reports its dismissal.
class NativeAlert {
public:
    // Which kind of button closed the alert.
    enum class ButtonType : std::int32_t { Negative = -1, Neutral = 0, Positive = 1 };
    using Callback = std::function<void(std::int32_t tag, ButtonType button)>;

    // The five texts go to the Java side in this order; their meaning is the Java side's.
    static void showWithCallback(const std::string& text1, const std::string& text2, const std::string& text3,
                                 const std::string& text4, const std::string& text5, std::int32_t tag,
                                 Callback callback);
    static void show(const std::string& text1, const std::string& text2, const std::string& text3);

    // The Java side's report that alert `alertId` was closed with button `buttonIndex`
    // (-2 negative, -1 positive, anything else neutral).
    static void alertDidDismiss(const std::string& alertId, std::int32_t buttonIndex);

    static ButtonType buttonTypeFor(std::int32_t buttonIndex);
    // Alerts waiting for their dismissal.
    static std::size_t pendingCount();
};
