/*
 * Checks that each analytics operation reaches the installed platform bridge as the right method,
 * arguments and parameters, and what happens when there is no bridge. The events are read back
 * from the recorder that the base fixture provides. The time spent in the foreground is tested
 * with a fake clock: opening stores the current time in a static field, and closing sends the
 * difference as text. Clock and start time are static, so they outlive a test and have to be put
 * back after it.
 */
#include "host/desktop/DesktopPlatformBridge.h"
#include "platform/AnalyticWrapper.h"
#include "platform/PlatformBridge.h"

#include "RecorderTest.h"
#include "engine/files/FileUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace {

using Event = DesktopPlatformBridge::Event;

// The clock is replaced by a plain function, which cannot capture anything, so the time it returns
// lives in a global that the tests move by hand.
std::time_t gNow = 0;
std::time_t fakeNow() {
    return gNow;
}

class AnalyticWrapperTest : public RecorderTest {
protected:
    // The clock and the start time are shared by the whole process. Left as they are, the fake
    // clock would also serve the tests that run later.
    void TearDown() override {
        AnalyticWrapper::setClock(nullptr);
        AnalyticWrapper::startTime = 0;
        RecorderTest::TearDown();
    }
};

struct CatalogueCase {
    const char* name;
    std::function<void()> send;
    Event expected;
};

TEST_F(AnalyticWrapperTest, EveryOperationOfTheCatalogueSendsItsEvent) {
    using A = AnalyticWrapper;
    // The level operations take all three values, yet their events carry only the hero and, where
    // given, the counts. The hero's start, complete, leave and lose events carry the location and
    // the level as well.
    const std::string L = "game.loc1", V = "loc1.lvl3", H = "hero2";
    const CatalogueCase cases[] = {
        {"crash", [] { A::logCommonAppCrash(); }, {"sendEvent", {"common", "crash", ""}, {}}},
        {"item",
         [] { A::logViewItemChecked("map_scene_back"); },
         {"sendEvent", {"ui", "view_item_checked", "map_scene_back"}, {}}},
        {"map", [] { A::logViewMapChecked(); }, {"sendEvent", {"ui", "view_map_checked", ""}, {}}},
        {"selected",
         [&] { A::logLevelSelected(L, V, H); },
         {"sendCustomEvent", {"level", "selected"}, {{"hero", H}}}},
        {"accept",
         [&] { A::logLevelAcceptOnSelect(L, V, H); },
         {"sendCustomEvent", {"level", "accept_on_select"}, {{"hero", H}}}},
        {"refuse",
         [&] { A::logLevelRefuseOnSelect(L, V, H); },
         {"sendCustomEvent", {"level", "refuse_on_select"}, {{"hero", H}}}},
        {"to map",
         [&] { A::logMenuToMap(L, V, H); },
         {"sendCustomEvent", {"level", "menu_to_map"}, {{"hero", H}}}},
        {"continue",
         [&] { A::logMenuToContinue(L, V, H); },
         {"sendCustomEvent", {"level", "menu_to_continue"}, {{"hero", H}}}},
        {"complete",
         [&] { A::logLevelComplete(L, V, H, "lvl_coins", "35", "2"); },
         {"sendCustomEvent",
          {"level", "complete"},
          {{"hero", H}, {"resource", "lvl_coins"}, {"count", "35"}, {"attempt", "2"}}}},
        {"lose",
         [&] { A::logLevelLose(L, V, H, "4", "3"); },
         {"sendCustomEvent", {"level", "lose"}, {{"hero", H}, {"creatures", "4"}, {"attempt", "3"}}}},
        {"choosed", [&] { A::logHeroChoosed(L, H); }, {"sendEvent", {"hero", "choosed", H}, {}}},
        {"earn",
         [&] { A::logHeroEarn(H, "coins", "-120"); },
         {"sendCustomEvent", {"hero", "earn"}, {{"hero", H}, {"resource", "coins"}, {"count", "-120"}}}},
        {"start",
         [&] { A::logHeroStartLevel(L, V, H); },
         {"sendCustomEvent", {"hero", "start_level"}, {{"location", L}, {"level", V}, {"hero", H}}}},
        {"complete level",
         [&] { A::logHeroCompleteLevel(L, V, H); },
         {"sendCustomEvent", {"hero", "complete_level"}, {{"location", L}, {"level", V}, {"hero", H}}}},
        {"leave",
         [&] { A::logHeroLeaveLevel(L, V, H); },
         {"sendCustomEvent", {"hero", "leave_level"}, {{"location", L}, {"level", V}, {"hero", H}}}},
        {"lose level",
         [&] { A::logHeroLoseLevel(L, V, H); },
         {"sendCustomEvent", {"hero", "lose_level"}, {{"location", L}, {"level", V}, {"hero", H}}}},
        {"ad showed", [] { A::logAdShowed(); }, {"sendEvent", {"ad", "showed", ""}, {}}},
        {"ad not showed", [] { A::logAdNotShowed(); }, {"sendEvent", {"ad", "not_showed", ""}, {}}},
        {"ad error", [] { A::logAdError(); }, {"sendEvent", {"ad", "error", ""}, {}}},
        {"screen", [] { A::logScreen("screen_heroes_list"); }, {"sendView", {"screen_heroes_list"}, {}}},
        {"value", [] { A::logEventValue("c", "a", "l", "7"); }, {"sendEventValue", {"c", "a", "l", "7"}, {}}},
    };
    for (const auto& c : cases) {
        // Clearing first means the recorder holds only what this case sends, so a missing event
        // and a doubled one both fail the comparison.
        bridge->clear();
        c.send();
        EXPECT_EQ(bridge->events(), std::vector<Event>{c.expected}) << c.name;
    }
}

TEST_F(AnalyticWrapperTest, OpeningStartsTheForegroundClock) {
    gNow = 1'700'000'000;
    AnalyticWrapper::setClock(fakeNow);
    AnalyticWrapper::logCommonAppOppen();
    // Opening has two effects: it keeps the clock's time for the later close and sends an event
    // that itself carries no time.
    EXPECT_EQ(AnalyticWrapper::startTime, gNow);
    EXPECT_EQ(bridge->events(), (std::vector<Event>{{"sendEvent", {"common", "app_open", ""}, {}}}));
}

// The time text is a local time: pinned to UTC here, and put back afterwards.
class UtcTimeZone {
public:
    UtcTimeZone() {
        // The value is copied into a string because the pointer from getenv may no longer be valid
        // after setenv. An unset variable leaves the optional empty, which differs from one set to
        // an empty text.
        if (const char* tz = std::getenv("TZ"))
            saved_ = tz;
        setenv("TZ", "UTC", 1);
        // The C library takes up the changed variable on tzset, so it is called after the change
        // here and again after the value is put back.
        tzset();
    }
    ~UtcTimeZone() {
        if (saved_)
            setenv("TZ", saved_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> saved_;
};

TEST_F(AnalyticWrapperTest, ClosingAfterSixtyFiveSecondsReportsOneMinuteFiveOfTheFirstOfJanuary1970) {
    // The elapsed time is printed as if it were a date, so the zone would shift it: two hours east
    // of UTC, 65 seconds would read 02:01:05.
    UtcTimeZone utc;
    AnalyticWrapper::setClock(fakeNow);
    gNow = 1'700'000'000;
    AnalyticWrapper::logCommonAppOppen();
    // The close subtracts the stored start from the clock: 65 seconds after the epoch is 00:01:05
    // on 1 January 1970.
    gNow += 65;
    // Drops the app_open event, so that only the close is compared.
    bridge->clear();
    AnalyticWrapper::logCommonAppClose();

    EXPECT_EQ(bridge->events(),
              (std::vector<Event>{
                  {"sendCustomEvent", {"common", "app_close"}, {{"time", "Thu Jan  1 00:01:05 1970\n"}}}}));
    // The text is 24 characters of date and time and the newline that ends it.
    EXPECT_EQ(AnalyticWrapper::foregroundTimeText(65).size(), 25u);
}

TEST_F(AnalyticWrapperTest, WithoutABridgeEveryOperationDoesNothing) {
    // This takes away the fixture's recorder, so the rest of the test must not use `bridge`.
    PlatformBridge::install(nullptr);
    AnalyticWrapper::logViewItemChecked("x");
    AnalyticWrapper::logCommonAppClose();
    AnalyticWrapper::logScreen("screen_map");
    EXPECT_EQ(PlatformBridge::get(), nullptr) << "no bridge is made for them";
    EXPECT_FALSE(engine::FileUtils::getInstance().isFileExist(folder.path() + DesktopPlatformBridge::kEventsFile));
    // Nothing is kept back for a bridge that comes later: it hears only what follows.
    auto recorder = std::make_unique<DesktopPlatformBridge>(DesktopPlatformBridge::Storage::MemoryOnly);
    // The pointer is taken before ownership moves to the installed bridge, and is good for as long
    // as that bridge stays installed.
    const DesktopPlatformBridge* later = recorder.get();
    PlatformBridge::install(std::move(recorder));
    AnalyticWrapper::logScreen("screen_fight");
    EXPECT_EQ(later->events(), (std::vector<Event>{{"sendView", {"screen_fight"}, {}}}));
}

} // namespace
