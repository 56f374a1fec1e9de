/*
 * Carries analytics events, advertisement requests and alerts from the game to Java, and brings
 * alert dismissals back. Outgoing calls follow one path: look the Java method up, turn the texts
 * into Java strings, call, then clear an exception the Java side threw. A failure on the way ends
 * the call early, and the game goes on. An alert's id comes back as the result of showNativeAlert;
 * a later dismissal comes in on alertDidDismiss, which passes it to NativeAlert.
 */
#include "host/jni/JniPlatformBridge.h"

#include "host/jni/GuardedCall.h"
#include "host/jni/HostedGame.h"
#include "platform/NativeAlert.h"

#include "engine/base/Log.h"
#include "engine/jni/JniHelper.h"
#include "engine/jni/JniStrings.h"

#include <initializer_list>
#include <vector>

using engine::JniHelper;
using engine::JniMethodInfo;
using engine::LocalRef;

namespace {
// JNI type descriptors: argument types in the brackets, the return type after them, V for void.
// They must match the Java declarations exactly, or the method lookup fails.
constexpr const char* kString3Signature = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* kString4Signature =
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* kCustomEventSignature = "(Ljava/lang/String;Ljava/lang/String;Ljava/util/Map;)V";
constexpr const char* kString1Signature = "(Ljava/lang/String;)V";
constexpr const char* kAlertSignature = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/"
                                        "String;Ljava/lang/String;)Ljava/lang/String;";

// Java strings for every text, in order; false (and none kept) when one cannot be made.
bool toJavaStrings(JNIEnv* env, std::initializer_list<const std::string*> texts,
                   std::vector<LocalRef<jstring>>& strings, std::vector<jvalue>& args) {
    for (const std::string* text : texts) {
        LocalRef<jstring> string = engine::newJavaString(env, *text);
        if (!string)
            return false;
        // args holds bare references and strings owns them, so the caller must keep strings alive
        // until its Java call has returned.
        jvalue value;
        value.l = string.get();
        args.push_back(value);
        strings.push_back(std::move(string));
    }
    return true;
}

// Calls a void method of the host activity with string arguments.
void callActivity(const char* method, const char* signature,
                  std::initializer_list<const std::string*> texts) {
    JniMethodInfo info;
    if (!JniHelper::getActivityMethodInfo(info, method, signature))
        return;
    std::vector<LocalRef<jstring>> strings;
    std::vector<jvalue> args;
    if (!toJavaStrings(info.env, texts, strings, args))
        return;
    // The A form reads its arguments from an array, so one function serves any number of texts.
    // For showInterstitialAd the array is empty, and "()V" makes the VM read nothing from it.
    info.env->CallVoidMethodA(JniHelper::getActivity(), info.methodID, args.data());
    // An exception left pending would make most later JNI calls invalid and would be thrown in
    // Java once the native method returns.
    JniHelper::clearException(info.env);
}

// A java.util.HashMap of the parameters; a pair that cannot be converted is left out.
LocalRef<jobject> toHashMap(JNIEnv* env, const EventParams& params) {
    JniMethodInfo constructor;
    if (!JniHelper::getMethodInfo(constructor, "java/util/HashMap", "<init>", "()V"))
        return {};
    LocalRef<jobject> map(env, env->NewObject(constructor.classID.get(), constructor.methodID));
    if (JniHelper::clearException(env) || !map)
        return {};
    // Generics are erased in Java, so put is looked up with Object arguments, not String.
    jmethodID put = env->GetMethodID(constructor.classID.get(), "put",
                                     "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;");
    if (JniHelper::clearException(env) || !put)
        return {};
    for (const auto& [key, value] : params) {
        LocalRef<jstring> javaKey = engine::newJavaString(env, key);
        LocalRef<jstring> javaValue = engine::newJavaString(env, value);
        if (!javaKey || !javaValue)
            continue;
        // put returns the value it replaced as a new local reference. Holding it in a LocalRef
        // frees it each round, so many pairs do not fill the VM's local reference table.
        LocalRef<jobject> previous(env,
                                   env->CallObjectMethod(map.get(), put, javaKey.get(), javaValue.get()));
        // Cleared inside the loop, because the next pair starts with JNI calls again.
        JniHelper::clearException(env);
    }
    // Without params the map is empty, not null, so sendCustomEvent still sends the event.
    return map;
}
} // namespace

JniPlatformBridge::JniPlatformBridge(std::string alertClassName)
    : alertClassName_(std::move(alertClassName)) {}

void JniPlatformBridge::sendEvent(const std::string& category, const std::string& action,
                                  const std::string& label) {
    callActivity("sendEvent", kString3Signature, {&category, &action, &label});
}

void JniPlatformBridge::sendEventValue(const std::string& category, const std::string& action,
                                       const std::string& label, const std::string& value) {
    callActivity("sendEventValue", kString4Signature, {&category, &action, &label, &value});
}

void JniPlatformBridge::sendView(const std::string& screenName) {
    callActivity("sendView", kString1Signature, {&screenName});
}

void JniPlatformBridge::showInterstitialAd() {
    callActivity("showInterstitialAd", "()V", {});
}

void JniPlatformBridge::sendCustomEvent(const std::string& category, const std::string& action,
                                        const EventParams& params) {
    JniMethodInfo info;
    if (!JniHelper::getActivityMethodInfo(info, "sendCustomEvent", kCustomEventSignature))
        return;
    JNIEnv* env = info.env;
    LocalRef<jstring> javaCategory = engine::newJavaString(env, category);
    LocalRef<jstring> javaAction = engine::newJavaString(env, action);
    // Category and action are required: without either nothing is sent, while a bad pair in params
    // costs just that pair.
    if (!javaCategory || !javaAction)
        return;
    LocalRef<jobject> map = toHashMap(env, params);
    if (!map)
        return;
    env->CallVoidMethod(JniHelper::getActivity(), info.methodID, javaCategory.get(), javaAction.get(),
                        map.get());
    JniHelper::clearException(env);
}

std::optional<std::string> JniPlatformBridge::showNativeAlert(const std::string& text1,
                                                              const std::string& text2,
                                                              const std::string& text3,
                                                              const std::string& text4,
                                                              const std::string& text5) {
    JniMethodInfo info;
    // A static method of the alert class, so unlike the events this call needs no activity object.
    if (!JniHelper::getStaticMethodInfo(info, alertClassName_.c_str(), "showNativeAlert", kAlertSignature))
        return std::nullopt;
    std::vector<LocalRef<jstring>> strings;
    std::vector<jvalue> args;
    if (!toJavaStrings(info.env, {&text1, &text2, &text3, &text4, &text5}, strings, args))
        return std::nullopt;
    LocalRef<jstring> id(info.env, static_cast<jstring>(info.env->CallStaticObjectMethodA(
                                       info.classID.get(), info.methodID, args.data())));
    // Checked before id is read, since the result means nothing when the Java method threw.
    if (JniHelper::clearException(info.env))
        return std::nullopt;
    return engine::toStdString(info.env, id.get());
}

// The alert class's native dismissal report.
extern "C" JNIEXPORT void JNICALL Java_org_bounce_arena_NativeAlert_alertDidDismiss(JNIEnv* env, jclass,
                                                                                    jstring alertId,
                                                                                    jint buttonIndex) {
    callGuarded("nativeAlert callback", [&] {
        // The alerts waiting for their dismissal belong to the game's thread.
        if (!hostedGame().acceptsCall("alertDidDismiss"))
            return;
        // The id is what ties the report to an alert, so without it there is nothing to pass on.
        if (std::optional<std::string> id = engine::toStdString(env, alertId))
            NativeAlert::alertDidDismiss(*id, buttonIndex);
        else
            engine::log("nativeAlert: a dismissal without a readable alert id; dropped");
    });
}
