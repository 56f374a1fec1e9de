#include "host/jni/AndroidEntry.h"

#include "app/GameApplication.h"
#include "host/jni/GuardedCall.h"
#include "host/jni/JniPlatformBridge.h"
#include "platform/PlatformBridge.h"

#include "engine/app/LanguageCode.h"
#include "engine/base/Log.h"
#include "engine/jni/JniHelper.h"
#include "engine/scene/Director.h"

#include <memory>

namespace {
// The host activity's method that names the device language ("en", "de" ...).
constexpr const char* kLanguageMethod = "getCurrentLanguageCode";

std::unique_ptr<GameApplication>& heldApplication() {
    static std::unique_ptr<GameApplication> application;
    return application;
}
} // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    engine::JniHelper::setJavaVM(vm);
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL Java_org_bounce_arena_AppActivity_nativeInit(JNIEnv*, jobject activity, jint width,
                                                                    jint height) {
    callGuarded("nativeInit", [&] {
        engine::JniHelper::setActivity(activity);
        PlatformBridge::install(std::make_unique<JniPlatformBridge>());
        engine::Director::getInstance()->setWinSize({static_cast<float>(width), static_cast<float>(height)});
        auto& application = heldApplication();
        application.reset();
        application = std::make_unique<GameApplication>();
        // The device language is the Java side's; without it the locale settings decide.
        if (auto code = engine::JniHelper::callActivityStringMethod(kLanguageMethod))
            application->setCurrentLanguageCode(engine::languageOfLocale(*code));
        else
            engine::log("launch: the host activity gives no %s; the locale settings choose the language",
                        kLanguageMethod);
        engine::log("game launch on a %d x %d surface", width, height);
        application->launch();
    });
}

JNIEXPORT void JNICALL Java_org_bounce_arena_AppActivity_nativeOnPause(JNIEnv*, jobject) {
    callGuarded("nativeOnPause", [] {
        if (auto& application = heldApplication())
            application->applicationDidEnterBackground();
    });
}

JNIEXPORT void JNICALL Java_org_bounce_arena_AppActivity_nativeOnResume(JNIEnv*, jobject) {
    callGuarded("nativeOnResume", [] {
        if (auto& application = heldApplication())
            application->applicationWillEnterForeground();
    });
}

JNIEXPORT void JNICALL Java_org_bounce_arena_AppActivity_nativeRender(JNIEnv*, jobject, jfloat dt) {
    callGuarded("nativeRender", [&] {
        if (heldApplication())
            engine::Director::getInstance()->mainLoop(dt);
    });
}
}
