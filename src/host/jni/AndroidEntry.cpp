/*
 * Turns the activity's native calls into calls on the one hosted game. Each native method of the
 * activity does its work inside callGuarded, so a C++ exception ends in the log instead of
 * crossing into Java. Apart from nativeInit they go through onGame, which also drops the calls
 * that acceptsCall refuses. JNI_OnLoad comes first, since it hands JniHelper the VM, and
 * nativeInit next, since it sets the activity and starts the game.
 */
#include "host/jni/AndroidEntry.h"

#include "host/jni/AndroidKeys.h"
#include "host/jni/GuardedCall.h"
#include "host/jni/HostedGame.h"

#include "engine/base/Log.h"
#include "engine/jni/JniHelper.h"

namespace {
// The host activity's methods that name the device language ("en", "de" ...) and the folders
// the game reads its content from and keeps the player's progress in.
constexpr const char* kLanguageMethod = "getCurrentLanguageCode";
constexpr const char* kContentFolderMethod = "getContentFolder";
constexpr const char* kDataFolderMethod = "getDataFolder";

// Runs the work of a native method on the hosted game, guarded, when it comes on the game's thread.
template <typename Work> void onGame(const char* what, Work work) {
    // The lookup, the thread check and the work all sit inside the guard, so a throw from any of
    // them is logged under the same name.
    callGuarded(what, [&] {
        HostedGame& game = hostedGame();
        if (game.acceptsCall(what))
            work(game);
    });
}

void touch(const char* what, engine::TouchPhase phase, jint id, jfloat x, jfloat y) {
    onGame(what, [&](HostedGame& game) { game.touch(phase, id, {x, y}); });
}
} // namespace

extern "C" {

// The VM runs this while it loads the library; the returned number tells it which JNI version the
// library needs.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    engine::JniHelper::setJavaVM(vm);
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL Java_org_bounce_arena_AppActivity_nativeInit(JNIEnv*, jobject activity, jint width,
                                                                    jint height) {
    // Taken from any thread: the calling one becomes the game's.
    callGuarded("nativeInit", [&] {
        HostedGame& game = hostedGame();
        // Set before the three queries below, which are made on this activity.
        engine::JniHelper::setActivity(activity);
        HostedGame::Launch launch;
        launch.surface = {static_cast<float>(width), static_cast<float>(height)};
        launch.contentFolder = engine::JniHelper::callActivityStringMethod(kContentFolderMethod);
        launch.dataFolder = engine::JniHelper::callActivityStringMethod(kDataFolderMethod);
        launch.languageCode = engine::JniHelper::callActivityStringMethod(kLanguageMethod);
        // The queries come first, so if one of them throws, start is not reached and an earlier
        // game is not stopped.
        game.start(launch);
    });
}

JNIEXPORT void JNICALL Java_org_bounce_arena_AppActivity_nativeOnPause(JNIEnv*, jobject) {
    onGame("nativeOnPause", [](HostedGame& game) { game.pause(); });
}

JNIEXPORT void JNICALL Java_org_bounce_arena_AppActivity_nativeOnResume(JNIEnv*, jobject) {
    onGame("nativeOnResume", [](HostedGame& game) { game.resume(); });
}

JNIEXPORT void JNICALL Java_org_bounce_arena_AppActivity_nativeOnDestroy(JNIEnv*, jobject) {
    onGame("nativeOnDestroy", [](HostedGame& game) {
        // The activity is let go last, since the bridge makes its Java calls on it and anything
        // sent during teardown would still need it. Both steps share one thread check: a late call
        // from an old drawing thread stops nothing and leaves the new activity set.
        game.stop();
        engine::JniHelper::setActivity(nullptr);
    });
}

JNIEXPORT void JNICALL Java_org_bounce_arena_AppActivity_nativeRender(JNIEnv*, jobject, jfloat dt) {
    onGame("nativeRender", [&](HostedGame& game) { game.frame(dt); });
}

JNIEXPORT void JNICALL Java_org_bounce_arena_AppActivity_nativeTouchBegan(JNIEnv*, jobject, jint id, jfloat x,
                                                                          jfloat y) {
    touch("nativeTouchBegan", engine::TouchPhase::Began, id, x, y);
}

JNIEXPORT void JNICALL Java_org_bounce_arena_AppActivity_nativeTouchMoved(JNIEnv*, jobject, jint id, jfloat x,
                                                                          jfloat y) {
    touch("nativeTouchMoved", engine::TouchPhase::Moved, id, x, y);
}

JNIEXPORT void JNICALL Java_org_bounce_arena_AppActivity_nativeTouchEnded(JNIEnv*, jobject, jint id, jfloat x,
                                                                          jfloat y) {
    touch("nativeTouchEnded", engine::TouchPhase::Ended, id, x, y);
}

JNIEXPORT void JNICALL Java_org_bounce_arena_AppActivity_nativeTouchCancelled(JNIEnv*, jobject, jint id,
                                                                              jfloat x, jfloat y) {
    touch("nativeTouchCancelled", engine::TouchPhase::Cancelled, id, x, y);
}

JNIEXPORT void JNICALL Java_org_bounce_arena_AppActivity_nativeKey(JNIEnv*, jobject, jint keyCode,
                                                                   jboolean pressed) {
    onGame("nativeKey", [&](HostedGame& game) {
        // Escape (111) arrives as KEY_BACK, for example, while 24 has no case in toKeyCode, gives
        // an empty optional and never reaches the game, pressed or released.
        if (const auto code = AndroidKeys::toKeyCode(keyCode))
            game.key(*code, pressed == JNI_TRUE);
        else
            engine::logOnce(engine::LogLevel::Info,
                            "keys: Android key code %d means nothing to the game; dropped",
                            static_cast<int>(keyCode));
    });
}
}
