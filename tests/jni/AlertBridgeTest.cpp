/*
 * Checks the native side of ads and alerts against Java classes in a test VM, in both directions.
 * Calls go up to the host activity or the alert class, and a dismissal comes back from Java with
 * the alert's id, under which the callback was stored. Failures on either side must leave no
 * pending Java exception and no stored callback.
 */
#include "JniTestFixture.h"

#include "platform/AdvWrapper.h"
#include "platform/NativeAlert.h"

#include "engine/base/Log.h"

using Calls = std::vector<std::vector<std::string>>;

namespace {
// Keeps the engine's log lines for the length of a test.
struct LogLines {
    // The sink captures this object, so it has to stay where it was made. The destructor clears
    // the sink before the list is destroyed; the lines of one object start only at its
    // construction.
    LogLines() {
        engine::setLogSink([this](engine::LogLevel, const std::string& line) { lines.push_back(line); });
    }
    ~LogLines() { engine::setLogSink(nullptr); }
    std::vector<std::string> lines;
};

struct Dismissal {
    std::int32_t tag;
    NativeAlert::ButtonType button;
    // Lets EXPECT_EQ compare whole vectors, so a callback that ran twice fails as well.
    bool operator==(const Dismissal&) const = default;
};
} // namespace

TEST_F(JniTest, ShowInterstitialReachesTheHostActivity) {
    AdvWrapper::showInterstitial();
    EXPECT_EQ(calls(), (Calls{{"showInterstitialAd"}}));
}

TEST_F(JniTest, ShowInterstitialWithoutTheHostMethodDoesNothing) {
    useActivity("org/bounce/test/BareActivity");
    AdvWrapper::showInterstitial();
    // A failed JNI method lookup leaves a Java exception pending, and it has to be cleared before
    // control returns.
    EXPECT_FALSE(env->ExceptionCheck());
}

TEST_F(JniTest, AnAlertShowsItsFiveTextsAndKeepsItsCallbackUnderTheReturnedId) {
    LogLines log;
    NativeAlert::showWithCallback("t1", "t2", "t3", "t4", "t5", 7,
                                  [](std::int32_t, NativeAlert::ButtonType) {});
    EXPECT_EQ(testvm::alertsShown(), (Calls{{"t1", "t2", "t3", "t4", "t5"}}));
    EXPECT_EQ(log.lines, std::vector<std::string>{"nativeAlert showing alert-1"});
    EXPECT_EQ(NativeAlert::pendingCount(), 1u);
    testvm::dismissAlert("alert-1", 0);
    EXPECT_EQ(NativeAlert::pendingCount(), 0u);
}

TEST_F(JniTest, TheJavaDismissalRunsTheCallbackOnceWithTheMappedButton) {
    struct Case {
        int index;
        NativeAlert::ButtonType button;
    };
    // Only -2 and -1 have buttons of their own; any other index tried, on either side of them,
    // gives Neutral.
    const Case cases[] = {{-2, NativeAlert::ButtonType::Negative},
                          {-1, NativeAlert::ButtonType::Positive},
                          {0, NativeAlert::ButtonType::Neutral},
                          {3, NativeAlert::ButtonType::Neutral},
                          {-3, NativeAlert::ButtonType::Neutral}};
    for (const Case& c : cases) {
        std::vector<Dismissal> seen;
        // Starts the ids again, so that each round's alert is alert-1.
        testvm::clearAlerts();
        NativeAlert::showWithCallback("a", "b", "c", "", "", 40 + c.index,
                                      [&](std::int32_t tag, NativeAlert::ButtonType button) {
                                          seen.push_back({tag, button});
                                      });
        testvm::dismissAlert("alert-1", c.index);
        EXPECT_EQ(seen, (std::vector<Dismissal>{{40 + c.index, c.button}})) << "index " << c.index;
    }
}

TEST_F(JniTest, ASecondDismissalOnlyLogs) {
    int runs = 0;
    NativeAlert::showWithCallback("a", "b", "c", "", "", 1,
                                  [&](std::int32_t, NativeAlert::ButtonType) { ++runs; });
    testvm::dismissAlert("alert-1", -1);
    // Started after the first dismissal, so it sees only what the second one writes.
    LogLines log;
    testvm::dismissAlert("alert-1", -1);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(log.lines, std::vector<std::string>{"nativeAlert alertDidDismiss NO CALLBACK"});
}

TEST_F(JniTest, ACallbackThatThrowsDoesNotUnwindIntoTheVM) {
    NativeAlert::showWithCallback("a", "b", "c", "", "", 1, [](std::int32_t, NativeAlert::ButtonType) {
        throw std::runtime_error("boom");
    });
    LogLines log;
    testvm::dismissAlert("alert-1", 0);
    EXPECT_FALSE(env->ExceptionCheck());
    // The dismissal writes a line of its own first, then the text of the exception.
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[1], "nativeAlert callback failed: boom");
}

TEST_F(JniTest, AnAlertWithoutCallbackLeavesNoEntry) {
    NativeAlert::show("a", "b", "c");
    // The short form fills the last two texts with empty strings.
    EXPECT_EQ(testvm::alertsShown(), (Calls{{"a", "b", "c", "", ""}}));
    EXPECT_EQ(NativeAlert::pendingCount(), 0u);
}

TEST_F(JniTest, AnAlertClassThatIsMissingOrGivesNoIdShowsNothingAndStoresNothing) {
    for (const char* alertClass :
         {"org/bounce/test/NoSuchAlert", "org/bounce/test/BareActivity", "org/bounce/test/NullAlert"}) {
        // Replaces the bridge for each class name in turn. Whatever goes wrong, the callback is
        // not stored, since without an id no dismissal could ever find it.
        PlatformBridge::install(std::make_unique<JniPlatformBridge>(alertClass));
        LogLines log;
        NativeAlert::showWithCallback("a", "b", "c", "d", "e", 1,
                                      [](std::int32_t, NativeAlert::ButtonType) {});
        EXPECT_FALSE(env->ExceptionCheck()) << alertClass;
        EXPECT_EQ(NativeAlert::pendingCount(), 0u) << alertClass;
        EXPECT_TRUE(log.lines.empty()) << alertClass;
    }
}

TEST_F(JniTest, AnAlertTextThatIsNotUtf8ShowsNothing) {
    // The byte FF never occurs in UTF-8. One such text among the five is enough to stop the whole
    // alert.
    NativeAlert::showWithCallback("a", "\xFF", "c", "d", "e", 1,
                                  [](std::int32_t, NativeAlert::ButtonType) {});
    EXPECT_TRUE(testvm::alertsShown().empty());
    EXPECT_EQ(NativeAlert::pendingCount(), 0u);
}
