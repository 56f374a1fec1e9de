/*
 * Sends events through AnalyticWrapper and compares what the host activity recorded: one list per
 * call, the Java method's name first and then its arguments as text. A map argument shows up as
 * two entries, its class name and its printed pairs. The later tests swap in an activity without
 * the methods, one that throws, or none, and expect the events to vanish with no exception left
 * pending. calls() asks only the fixture's current activity, so a switch of activity also starts a
 * new record.
 */
#include "JniTestFixture.h"

#include "platform/AnalyticWrapper.h"

using Calls = std::vector<std::vector<std::string>>;

TEST_F(JniTest, EveryShapeOfEventReachesItsHostMethodWithItsStrings) {
    AnalyticWrapper::logViewItemChecked("map_scene_back");
    AnalyticWrapper::logEventValue("hero", "upgrade", "hero2", "3");
    AnalyticWrapper::logHeroStartLevel("L", "V", "H");
    // Location and level are passed but do not arrive: the expected map holds only the hero.
    AnalyticWrapper::logLevelSelected("L", "V", "H");
    AnalyticWrapper::logScreen("screen_map");
    AnalyticWrapper::logHeroChoosed("L", "H");

    EXPECT_EQ(calls(), (Calls{
                           {"sendEvent", "ui", "view_item_checked", "map_scene_back"},
                           {"sendEventValue", "hero", "upgrade", "hero2", "3"},
                           {"sendCustomEvent", "hero", "start_level", "java.util.HashMap",
                            "{hero=H, level=V, location=L}"},
                           {"sendCustomEvent", "level", "selected", "java.util.HashMap", "{hero=H}"},
                           {"sendView", "screen_map"},
                           {"sendEvent", "hero", "choosed", "H"},
                       }));
}

TEST_F(JniTest, CustomEventsCarryExactlyTheirKeys) {
    // "L" and "V" are missing from the expected map too, and its keys stand in alphabetical order,
    // not in the order of the parameters.
    AnalyticWrapper::logLevelComplete("L", "V", "H", "lvl_coins", "12", "2");
    AnalyticWrapper::logLevelLose("L", "V", "H", "3", "4");
    AnalyticWrapper::logHeroEarn("H", "coins", "-50");
    // A custom event without parameters is still sent, with an empty map.
    AnalyticWrapper::logCustomEvent("x", "empty", {});

    EXPECT_EQ(
        calls(),
        (Calls{
            {"sendCustomEvent", "level", "complete", "java.util.HashMap",
             "{attempt=2, count=12, hero=H, resource=lvl_coins}"},
            {"sendCustomEvent", "level", "lose", "java.util.HashMap", "{attempt=4, creatures=3, hero=H}"},
            {"sendCustomEvent", "hero", "earn", "java.util.HashMap", "{count=-50, hero=H, resource=coins}"},
            {"sendCustomEvent", "x", "empty", "java.util.HashMap", "{}"},
        }));
}

TEST_F(JniTest, TextsBeyondAsciiArriveUnchanged) {
    // A character outside the BMP and an embedded NUL are where JNI's modified UTF-8 differs.
    const std::string label = "h\xC3\xA9ros \xF0\x9F\x8E\xAF";
    // The length is given because construction from the bare literal would stop at the NUL and
    // leave just "a".
    const std::string withNul("a\0b", 3);
    AnalyticWrapper::logViewItemChecked(label);
    AnalyticWrapper::logScreen(withNul);

    EXPECT_EQ(calls(), (Calls{{"sendEvent", "ui", "view_item_checked", label}, {"sendView", withNul}}));
}

TEST_F(JniTest, AStringThatIsNotUtf8DropsOnlyItsOwnEvent) {
    // \xC3 opens a two-byte sequence, but "(" is no continuation byte.
    const std::string broken = "bad \xC3( text";
    AnalyticWrapper::logViewItemChecked(broken);
    // Inside a map, a broken string costs only its own pair: the hero is left out while count and
    // resource still arrive. In the call above it is an argument of the event itself, so that
    // whole event is dropped.
    AnalyticWrapper::logHeroEarn(broken, "coins", "5");
    // Covers a broken value and a broken key; only good=1 is left.
    AnalyticWrapper::logCustomEvent("x", "partial", {{"good", "1"}, {"bad", broken}, {broken, "2"}});
    AnalyticWrapper::logCommonAppCrash();

    EXPECT_EQ(calls(),
              (Calls{
                  {"sendCustomEvent", "hero", "earn", "java.util.HashMap", "{count=5, resource=coins}"},
                  {"sendCustomEvent", "x", "partial", "java.util.HashMap", "{good=1}"},
                  {"sendEvent", "common", "crash", ""},
              }));
}

TEST_F(JniTest, AHostWithoutTheMethodsMakesEveryEventDisappearAndTheGameGoesOn) {
    useActivity("org/bounce/test/BareActivity");
    AnalyticWrapper::logScreen("screen_splash");
    AnalyticWrapper::logViewItemChecked("splash_scene_click");
    AnalyticWrapper::logHeroStartLevel("L", "V", "H");
    AnalyticWrapper::logEventValue("a", "b", "c", "d");

    // Nothing is left pending for the next caller of the VM.
    EXPECT_FALSE(env->ExceptionCheck());
    // The new activity must record exactly the one event sent after the switch, so the bridge may
    // neither queue the lost events nor stay silent after a host that lacked the methods.
    useActivity("org/bounce/arena/AppActivity");
    AnalyticWrapper::logScreen("screen_map");
    EXPECT_EQ(calls(), (Calls{{"sendView", "screen_map"}}));
}

TEST_F(JniTest, AJavaSideThatThrowsLeavesNoExceptionPending) {
    useActivity("org/bounce/test/ThrowingActivity");
    AnalyticWrapper::logViewItemChecked("x");
    // A second event follows the throwing one because a leftover exception would make its JNI
    // calls illegal, which JNI checking reports.
    AnalyticWrapper::logHeroStartLevel("L", "V", "H");
    EXPECT_FALSE(env->ExceptionCheck());
}

TEST_F(JniTest, WithoutAHostActivityNothingIsSent) {
    // Only the engine forgets the activity; the fixture still holds the object, so calls() can
    // show that nothing reached it.
    engine::JniHelper::setActivity(nullptr);
    AnalyticWrapper::logViewItemChecked("x");
    AnalyticWrapper::logScreen("y");
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_TRUE(calls().empty());
}
