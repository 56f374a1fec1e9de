/*
 * Checks how a dismissed alert finds its callback, with a desktop recorder as the bridge. The
 * tests show an alert, then play the platform's part by calling alertDidDismiss with an id and a
 * raw button index. The callback gets the tag given at showing, while the log and pending count
 * tell what remains.
 */
#include "host/desktop/DesktopPlatformBridge.h"
#include "platform/NativeAlert.h"
#include "platform/PlatformBridge.h"

#include "RecorderTest.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

#include <gtest/gtest.h>

namespace {

using Button = NativeAlert::ButtonType;

class NativeAlertTest : public RecorderTest {
protected:
    void SetUp() override {
        RecorderTest::SetUp();
        // Set after the base SetUp, so lines logged while the session starts stay out. The sink
        // holds this, so TearDown must remove it.
        engine::setLogSink([this](engine::LogLevel, const std::string& line) { log.push_back(line); });
    }
    void TearDown() override {
        engine::setLogSink(nullptr);
        RecorderTest::TearDown();
    }

    std::vector<std::string> log;
};

TEST_F(NativeAlertTest, ButtonIndicesMapToButtonTypes) {
    // 3 and -3 show that indices beyond the two special ones, on either side, fall back to
    // Neutral.
    const std::pair<int, Button> cases[] = {{-2, Button::Negative},
                                            {-1, Button::Positive},
                                            {0, Button::Neutral},
                                            {3, Button::Neutral},
                                            {-3, Button::Neutral}};
    for (const auto& [index, button] : cases)
        EXPECT_EQ(NativeAlert::buttonTypeFor(index), button) << index;
}

TEST_F(NativeAlertTest, ADismissalRunsTheCallbackOnceThenOnlyLogs) {
    std::vector<std::pair<int, Button>> seen;
    NativeAlert::showWithCallback("Quit?", "Progress is saved", "No", "Yes", "", 9,
                                  [&](std::int32_t tag, Button button) { seen.emplace_back(tag, button); });
    ASSERT_EQ(bridge->alerts().size(), 1u);
    EXPECT_EQ(bridge->alerts()[0],
              (std::array<std::string, 5>{"Quit?", "Progress is saved", "No", "Yes", ""}));

    // Drops what showing the alert logged, so the exact comparison below sees the dismissals
    // alone.
    log.clear();
    NativeAlert::alertDidDismiss("desktop_alert_1", -2);
    NativeAlert::alertDidDismiss("desktop_alert_1", -2);

    EXPECT_EQ(seen, (std::vector<std::pair<int, Button>>{{9, Button::Negative}}));
    // The logged number is not the raw index: -2 went in.
    EXPECT_EQ(log, (std::vector<std::string>{"nativeAlert alertDidDismiss 9 (desktop_alert_1) with -1",
                                             "nativeAlert alertDidDismiss NO CALLBACK"}));
}

TEST_F(NativeAlertTest, ACallbackMayShowTheNextAlertUnderTheSameId) {
    // A Java side may reuse ids; the entry of the alert shown from the callback survives.
    int second = 0;
    NativeAlert::showWithCallback("a", "", "", "", "", 1, [&](std::int32_t, Button) {
        bridge->clear(); // the desktop bridge then hands out ids from the start again
        // The inner lambda refers to the test's own local, so it stays valid after the outer
        // callback is gone.
        NativeAlert::showWithCallback("b", "", "", "", "", 2,
                                      [&](std::int32_t tag, Button) { second = tag; });
    });
    NativeAlert::alertDidDismiss("desktop_alert_1", 0);
    EXPECT_EQ(NativeAlert::pendingCount(), 1u);
    NativeAlert::alertDidDismiss("desktop_alert_2", 0);
    EXPECT_EQ(second, 2);
}

TEST_F(NativeAlertTest, WithoutABridgeNothingIsShownOrStored) {
    // PlatformBridge owns the recorder, so the fixture's bridge pointer must not be used from here
    // on.
    PlatformBridge::install(nullptr);
    NativeAlert::showWithCallback("a", "b", "c", "d", "e", 1, [](std::int32_t, Button) {});
    NativeAlert::show("a", "b", "c");
    EXPECT_EQ(NativeAlert::pendingCount(), 0u);
}

} // namespace
