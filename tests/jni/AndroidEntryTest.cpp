#include "JniTestFixture.h"

#include "app/GameApplication.h"
#include "base/UniResourcesHelper.h"
#include "host/jni/AndroidEntry.h"
#include "host/jni/AndroidKeys.h"
#include "resources/Localization.h"
#include "support/LogCapture.h"
#include "support/ScopedEnv.h"
#include "support/TempFolder.h"

#include "engine/events/EventListener.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"

#include <thread>

namespace {

using Calls = std::vector<std::vector<std::string>>;

// The host activity's own calls, as the Android app makes them, on an activity that names the
// built content pack and a fresh data folder.
class AndroidEntryTest : public JniTest {
protected:
    // The base part makes env and activity, which useFolders needs. The folders are set before any
    // nativeInit, and a test may name others until it calls init.
    void SetUp() override {
        JniTest::SetUp();
        useFolders(BOUNCE_CONTENT_DIR, data.path());
    }

    // Comes before the base teardown, which resets the activity passed here. Tests that started
    // nothing or already destroyed the game come through too, so nativeOnDestroy must bear being
    // called with no game.
    void TearDown() override {
        Java_org_bounce_arena_AppActivity_nativeOnDestroy(env, activity.get());
        JniTest::TearDown();
    }

    // What the stand-in's getContentFolder and getDataFolder give; null for none.
    void useFolders(const char* content, const std::string& dataFolder) {
        engine::LocalRef<jclass> cls(env, env->GetObjectClass(activity.get()));
        jmethodID use = env->GetMethodID(cls.get(), "useFolders", "(Ljava/lang/String;Ljava/lang/String;)V");
        ASSERT_NE(use, nullptr);
        engine::LocalRef<jstring> javaContent(env, content ? env->NewStringUTF(content) : nullptr);
        engine::LocalRef<jstring> javaData(env, env->NewStringUTF(dataFolder.c_str()));
        env->CallVoidMethod(activity.get(), use, javaContent.get(), javaData.get());
        ASSERT_FALSE(env->ExceptionCheck());
    }

    void init(int width, int height) {
        Java_org_bounce_arena_AppActivity_nativeInit(env, activity.get(), width, height);
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i)
            Java_org_bounce_arena_AppActivity_nativeRender(env, activity.get(), 1.0f / 60.0f);
    }

    // Declared before dataHome, whose initializer reads data.path(): members are built in
    // declaration order and destroyed in reverse, so the folder also outlives the variable's
    // guard.
    testkit::TempFolder data;
    // An activity that names no data folder leaves the game the default one: this test's too.
    testkit::ScopedEnv dataHome{"XDG_DATA_HOME", data.path()};
};

// The events of the calls (the screens shown left out).
std::vector<std::string> methodsAndActions(const Calls& calls) {
    // The splash's sendView record has only two fields, {sendView, screen_splash}, so it must be
    // skipped before at(2), which would throw. A record {sendEvent, common, app_open, ...} becomes
    // "sendEvent common app_open".
    std::vector<std::string> result;
    for (const auto& call : calls)
        if (call.at(0) != "sendView")
            result.push_back(call.at(0) + " " + call.at(1) + " " + call.at(2));
    return result;
}

TEST_F(AndroidEntryTest, ALaunchPauseAndResumeReachTheHostActivity) {
    init(1080, 1920);
    frames(1);
    EXPECT_NE(engine::Director::getInstance()->getRunningScene(), nullptr);
    // The designed size is not simply the surface width: a 1080 wide surface gets 720 here, while
    // the 1440 wide one in a later test gets 1440.
    EXPECT_EQ(UniResourcesHelper::getInstance()->getDesignedSize(), 720);

    Java_org_bounce_arena_AppActivity_nativeOnPause(env, activity.get());
    EXPECT_FALSE(engine::Director::getInstance()->isAnimating());
    Java_org_bounce_arena_AppActivity_nativeOnResume(env, activity.get());
    EXPECT_TRUE(engine::Director::getInstance()->isAnimating());

    const Calls recorded = calls();
    EXPECT_EQ(methodsAndActions(recorded),
              (std::vector<std::string>{"sendEvent common app_open", "sendCustomEvent common app_close",
                                        "sendEvent common app_open"}));
    // The splash screen is shown between the opening and the pause.
    ASSERT_EQ(recorded.size(), 4u);
    EXPECT_EQ(recorded[1], (std::vector<std::string>{"sendView", "screen_splash"}));
    EXPECT_EQ(recorded[2][3], "java.util.HashMap");
    // The time differs from run to run, so only the start of the map's text is compared; rfind
    // with position 0 can match nowhere but at the front.
    EXPECT_EQ(recorded[2][4].rfind("{time=", 0), 0u) << recorded[2][4];
}

TEST_F(AndroidEntryTest, TheGameReadsAndWritesTheActivitysFolders) {
    init(720, 1280);
    const auto& files = engine::FileUtils::getInstance();
    EXPECT_EQ(files.getDefaultResourceRootPath(), std::string(BOUNCE_CONTENT_DIR) + "/");
    EXPECT_EQ(files.getWritablePath(), data.path());
    EXPECT_EQ(files.getSearchPaths().front(), std::string(BOUNCE_CONTENT_DIR) + "/fonts/");
}

TEST_F(AndroidEntryTest, AContentFolderThatDoesNotExistStartsNothing) {
    const testkit::TempFolder elsewhere;
    const std::string missing = elsewhere.path() + "no-content";
    useFolders(missing.c_str(), data.path());
    testkit::LogCapture log;
    init(720, 1280);
    frames(3);
    EXPECT_TRUE(log.has("launch: the content folder " + missing + " does not exist; the game does not start"))
        << log.text();
    // A refused launch leaves no application, and the three frames after it neither bring one up
    // nor report even an app_open.
    EXPECT_EQ(engine::Application::getInstance(), nullptr);
    EXPECT_EQ(calls(), Calls{});
}

TEST_F(AndroidEntryTest, AnActivityThatNamesNoFoldersLeavesThemAsTheyAreAndSaysSo) {
    useFolders(nullptr, data.path());
    useActivity("org/bounce/test/BareActivity");
    testkit::LogCapture log;
    init(720, 1280);
    EXPECT_TRUE(log.has("launch: the host activity names no content folder")) << log.text();
    // The fallback lies under XDG_DATA_HOME, which the fixture points at data: with a folder
    // /tmp/x/ the game would write to /tmp/x/bounce-arena/.
    EXPECT_TRUE(log.has("launch: the host activity names no data folder; progress goes to " + data.path() +
                        "bounce-arena/"))
        << log.text();
    // Unnamed folders do not stop the launch, unlike a named content folder that does not exist.
    EXPECT_NE(engine::Application::getInstance(), nullptr);
}

TEST_F(AndroidEntryTest, TheDeviceLanguageIsTheJavaSides) {
    // LC_ALL and LC_MESSAGES rank above LANG in POSIX locale lookup, so they are set as well to
    // keep the machine's own values out. The guards last until the test body ends, covering each
    // init below.
    const testkit::ScopedEnv lang{"LANG", "fr_FR.UTF-8"};
    const testkit::ScopedEnv all{"LC_ALL", ""};
    const testkit::ScopedEnv messages{"LC_MESSAGES", ""};
    init(720, 1280);
    // The locale says fr, so de can only have come from the activity.
    EXPECT_EQ(engine::Application::getInstance()->getCurrentLanguageCode(), "de");
    EXPECT_EQ(Localization::currentLanguageCode(), "de");

    // An activity that cannot say leaves the choice to the locale settings.
    for (const char* other : {"org/bounce/test/BareActivity", "org/bounce/test/ThrowingActivity"}) {
        SCOPED_TRACE(other);
        useActivity(other);
        init(720, 1280);
        EXPECT_EQ(engine::Application::getInstance()->getCurrentLanguageCode(), "fr");
    }
}

TEST_F(AndroidEntryTest, ANewSurfaceReplacesTheApplication) {
    // The first application is deleted (the sanitizer build sees any later use of it).
    init(720, 1280);
    init(1440, 2560);

    EXPECT_NE(dynamic_cast<GameApplication*>(engine::Application::getInstance()), nullptr);
    // The profile is the one of the new surface.
    EXPECT_EQ(UniResourcesHelper::getInstance()->getDesignedSize(), 1440);
}

// The point is the middle of the 720 by 1280 surface. Two frames first bring the splash up, and
// view_item_checked in the record shows that it took the tap.
TEST_F(AndroidEntryTest, ATapOnTheSplashReachesItInViewCoordinates) {
    init(720, 1280);
    frames(2);
    Java_org_bounce_arena_AppActivity_nativeTouchBegan(env, activity.get(), 0, 360.0f, 640.0f);
    frames(1);
    Java_org_bounce_arena_AppActivity_nativeTouchEnded(env, activity.get(), 0, 360.0f, 640.0f);
    frames(2);
    EXPECT_EQ(methodsAndActions(calls()),
              (std::vector<std::string>{"sendEvent common app_open", "sendEvent ui view_item_checked"}));
}

TEST_F(AndroidEntryTest, KeysArriveAsTheEnginesAndUnknownOnesAreDropped) {
    init(720, 1280);
    std::vector<std::pair<engine::KeyCode, bool>> seen;
    auto* keys = engine::EventListenerKeyboard::create();
    // Both handlers write to the local seen, in order of arrival, so keys may be sent only while
    // this test body runs.
    keys->onKeyPressed = [&](engine::KeyCode code, engine::Event*) { seen.emplace_back(code, true); };
    keys->onKeyReleased = [&](engine::KeyCode code, engine::Event*) { seen.emplace_back(code, false); };
    engine::Director::getInstance()->getEventDispatcher().addEventListenerWithFixedPriority(keys, -1);

    testkit::LogCapture log;
    Java_org_bounce_arena_AppActivity_nativeKey(env, activity.get(), AndroidKeys::kBack, JNI_TRUE);
    Java_org_bounce_arena_AppActivity_nativeKey(env, activity.get(), AndroidKeys::kBack, JNI_FALSE);
    // 24 has no engine key. Its press and release make two calls but just one log line, and
    // neither reaches the listener.
    Java_org_bounce_arena_AppActivity_nativeKey(env, activity.get(), 24, JNI_TRUE);
    Java_org_bounce_arena_AppActivity_nativeKey(env, activity.get(), 24, JNI_FALSE);
    EXPECT_EQ(seen, (std::vector<std::pair<engine::KeyCode, bool>>{{engine::KeyCode::KEY_BACK, true},
                                                                   {engine::KeyCode::KEY_BACK, false}}));
    EXPECT_EQ(log.count("keys: Android key code 24 means nothing to the game; dropped"), 1) << log.text();
}

// Needs no fixture, as the mapping takes neither VM nor activity. Back and Escape both give
// KEY_BACK, so the mapping cannot be reversed; codes without a meaning give nullopt.
TEST(AndroidKeys, TheKeysTheGameUnderstands) {
    const std::pair<int, std::optional<engine::KeyCode>> cases[] = {
        {AndroidKeys::kBack, engine::KeyCode::KEY_BACK},
        {AndroidKeys::kEscape, engine::KeyCode::KEY_BACK},
        {AndroidKeys::kDel, engine::KeyCode::KEY_BACKSPACE},
        {AndroidKeys::kSpace, engine::KeyCode::KEY_SPACE},
        {AndroidKeys::kEnter, engine::KeyCode::KEY_ENTER},
        {0, std::nullopt},
        {24, std::nullopt},
        {-1, std::nullopt},
    };
    for (const auto& [android, expected] : cases)
        EXPECT_EQ(AndroidKeys::toKeyCode(android), expected) << android;
}

TEST_F(AndroidEntryTest, DestroyingSavesAndTearsTheGameDown) {
    init(720, 1280);
    frames(2);
    Java_org_bounce_arena_AppActivity_nativeOnDestroy(env, activity.get());
    EXPECT_EQ(engine::Application::getInstance(), nullptr);
    EXPECT_EQ(engine::Director::getInstanceIfAlive(), nullptr);
    EXPECT_EQ(engine::JniHelper::getActivity(), nullptr);

    // Nothing runs afterwards: no frame, no touch, no second teardown.
    const std::size_t before = calls().size();
    frames(2);
    Java_org_bounce_arena_AppActivity_nativeTouchBegan(env, activity.get(), 0, 1.0f, 1.0f);
    Java_org_bounce_arena_AppActivity_nativeOnPause(env, activity.get());
    Java_org_bounce_arena_AppActivity_nativeOnDestroy(env, activity.get());
    EXPECT_EQ(calls().size(), before);
    EXPECT_EQ(engine::Director::getInstanceIfAlive(), nullptr);
}

// The game is not locked: a call from a thread other than the one that started it would race
// with the frames, so it is refused and said.
TEST_F(AndroidEntryTest, ACallFromAnotherThreadIsRefused) {
    init(720, 1280);
    frames(1);
    const unsigned long framesBefore = engine::Director::getInstance()->getTotalFrames();
    testkit::LogCapture log;
    std::thread other([this] {
        // A JNIEnv belongs to one thread, so the new thread asks for its own instead of using env.
        JNIEnv* threadEnv = engine::JniHelper::getEnv();
        Java_org_bounce_arena_AppActivity_nativeRender(threadEnv, activity.get(), 1.0f / 60.0f);
        Java_org_bounce_arena_AppActivity_nativeOnPause(threadEnv, activity.get());
        Java_org_bounce_arena_AppActivity_nativeOnDestroy(threadEnv, activity.get());
    });
    other.join();
    // Each of the three refused calls has its check: the frame count for nativeRender, animation
    // for nativeOnPause, the application for nativeOnDestroy. The join comes first, so nothing
    // runs beside these reads.
    EXPECT_EQ(engine::Director::getInstance()->getTotalFrames(), framesBefore);
    EXPECT_TRUE(engine::Director::getInstance()->isAnimating());
    EXPECT_NE(engine::Application::getInstance(), nullptr);
    for (const char* method : {"nativeRender", "nativeOnPause", "nativeOnDestroy"})
        EXPECT_EQ(log.count(std::string(method) + ": refused on thread"), 1) << method << "\n" << log.text();

    // The game's own thread goes on.
    frames(1);
    EXPECT_EQ(engine::Director::getInstance()->getTotalFrames(), framesBefore + 1);
}

} // namespace

namespace {

// The activity made again (a turned phone) comes with a new drawing thread, whose nativeInit
// takes the game over; the old thread's calls are refused from then on.
TEST_F(AndroidEntryTest, ANewDrawingThreadTakesTheGameOverWithNativeInit) {
    init(720, 1280);
    // A local reference is valid only in the thread that made it, so the drawing thread gets a
    // global one.
    jobject shared = env->NewGlobalRef(activity.get());
    unsigned long framesThere = 0;
    std::thread drawing([&] {
        JNIEnv* threadEnv = engine::JniHelper::getEnv();
        Java_org_bounce_arena_AppActivity_nativeInit(threadEnv, shared, 1440, 2560);
        Java_org_bounce_arena_AppActivity_nativeRender(threadEnv, shared, 1.0f / 60.0f);
        framesThere = engine::Director::getInstance()->getTotalFrames();
    });
    drawing.join();
    EXPECT_EQ(framesThere, 1u);
    EXPECT_EQ(UniResourcesHelper::getInstance()->getDesignedSize(), 1440);

    testkit::LogCapture log;
    frames(1);
    EXPECT_EQ(engine::Director::getInstance()->getTotalFrames(), 1u);
    EXPECT_EQ(log.count("nativeRender: refused on thread"), 1) << log.text();

    // And back, so that the test ends on the thread it began on.
    init(720, 1280);
    // TearDown's nativeOnDestroy comes from this thread and would be refused if the drawing thread
    // still owned the game.
    frames(1);
    // The count starts again with the new nativeInit: 1, not 2.
    EXPECT_EQ(engine::Director::getInstance()->getTotalFrames(), 1u);
    env->DeleteGlobalRef(shared);
}

} // namespace
