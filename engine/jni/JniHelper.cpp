/*
 * Holds the process's VM and activity, and uses them to give a thread its environment and to find
 * Java classes and methods. `setJavaVM` has to come first: without a VM there is no environment,
 * so look-ups fail and `setActivity` does nothing. Method look-ups pass a class to
 * `fillMethodInfo`, which fills the caller's info only on success. Exceptions are cleared right
 * after the look-ups and calls that may throw, because JNI allows very few calls while one is
 * pending.
 */
#include "engine/jni/JniHelper.h"

#include "engine/jni/JniStrings.h"

#include <algorithm>

namespace engine {

namespace {
JavaVM* gVM = nullptr;
jobject gActivity = nullptr; // a global reference

// Detaches a thread that `getEnv` attached when the thread ends, as the VM requires.
struct ThreadDetacher {
    // Stays null on a thread that was already attached, such as one started by Java, so such a
    // thread is not detached here.
    JavaVM* vm = nullptr;
    ~ThreadDetacher() {
        if (vm)
            vm->DetachCurrentThread();
    }
};
thread_local ThreadDetacher tDetacher;

LocalRef<jclass> loadThroughActivity(JNIEnv* env, const char* className) {
    if (!gActivity)
        return {};
    // `getClassLoader` belongs to java.lang.Class, so two steps up are needed: the activity's
    // class is the object it is called on, and the class of that class is where the method is
    // looked up.
    LocalRef<jclass> activityClass(env, env->GetObjectClass(gActivity));
    LocalRef<jclass> classClass(env, env->GetObjectClass(activityClass.get()));
    jmethodID getClassLoader =
        env->GetMethodID(classClass.get(), "getClassLoader", "()Ljava/lang/ClassLoader;");
    if (JniHelper::clearException(env) || !getClassLoader)
        return {};
    LocalRef<jobject> loader(env, env->CallObjectMethod(activityClass.get(), getClassLoader));
    if (JniHelper::clearException(env) || !loader)
        return {};
    LocalRef<jclass> loaderClass(env, env->GetObjectClass(loader.get()));
    jmethodID loadClass =
        env->GetMethodID(loaderClass.get(), "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    if (JniHelper::clearException(env) || !loadClass)
        return {};
    std::string dotted(className);
    // A class loader expects dotted names where JNI uses slashes: "org/bounce/arena/Example"
    // becomes "org.bounce.arena.Example".
    std::replace(dotted.begin(), dotted.end(), '/', '.');
    LocalRef<jstring> name = newJavaString(env, dotted);
    if (!name)
        return {};
    jobject found = env->CallObjectMethod(loader.get(), loadClass, name.get());
    if (JniHelper::clearException(env))
        return {};
    return {env, static_cast<jclass>(found)};
}
} // namespace

void JniHelper::setJavaVM(JavaVM* vm) {
    gVM = vm;
}

JavaVM* JniHelper::getJavaVM() {
    return gVM;
}

JNIEnv* JniHelper::getEnv() {
    if (!gVM)
        return nullptr;
    void* env = nullptr;
    jint status = gVM->GetEnv(&env, JNI_VERSION_1_6);
    if (status == JNI_OK)
        return static_cast<JNIEnv*>(env);
    // Attaching helps only a detached thread; any other status, such as an unsupported JNI
    // version, is a failure.
    if (status != JNI_EDETACHED)
        return nullptr;
    if (gVM->AttachCurrentThread(&env, nullptr) != JNI_OK)
        return nullptr;
    // Marks this thread for detaching at its end, which is right only because the attachment was
    // made here.
    tDetacher.vm = gVM;
    return static_cast<JNIEnv*>(env);
}

void JniHelper::setActivity(jobject activity) {
    JNIEnv* env = getEnv();
    if (!env)
        return;
    if (gActivity)
        env->DeleteGlobalRef(gActivity);
    // The argument may be a local reference, which dies when its native call returns and is valid
    // on one thread only; a global one outlives the call and serves all threads.
    gActivity = activity ? env->NewGlobalRef(activity) : nullptr;
}

jobject JniHelper::getActivity() {
    return gActivity;
}

bool JniHelper::clearException(JNIEnv* env) {
    if (!env->ExceptionCheck())
        return false;
    env->ExceptionClear();
    return true;
}

LocalRef<jclass> JniHelper::findClass(JNIEnv* env, const char* className) {
    if (!env || !className)
        return {};
    jclass found = env->FindClass(className);
    // The exception is cleared before `found` is tested, since a failed `FindClass` leaves one
    // pending and the fallback below makes further JNI calls.
    if (!clearException(env) && found)
        return {env, found};
    return loadThroughActivity(env, className);
}

namespace {
enum class MethodKind { Instance, Static };

// Looks a method up on an already found class and, when it is there, hands the class over to
// `info` together with the method.
bool fillMethodInfo(JniMethodInfo& info, JNIEnv* env, LocalRef<jclass> found, MethodKind kind,
                    const char* methodName, const char* signature) {
    if (!found)
        return false;
    // JNI keeps static and instance methods apart: asking for one kind with the other's function
    // fails even when name and signature match.
    jmethodID method = kind == MethodKind::Static ? env->GetStaticMethodID(found.get(), methodName, signature)
                                                  : env->GetMethodID(found.get(), methodName, signature);
    if (JniHelper::clearException(env) || !method)
        return false;
    info.env = env;
    // A method ID holds only while its class stays loaded, so the class reference travels with it.
    info.classID = std::move(found);
    info.methodID = method;
    return true;
}
} // namespace

bool JniHelper::getActivityMethodInfo(JniMethodInfo& info, const char* methodName, const char* signature) {
    JNIEnv* env = getEnv();
    if (!env || !gActivity)
        return false;
    return fillMethodInfo(info, env, LocalRef<jclass>(env, env->GetObjectClass(gActivity)),
                          MethodKind::Instance, methodName, signature);
}

std::optional<std::string> JniHelper::callActivityStringMethod(const char* methodName) {
    JniMethodInfo info;
    if (!getActivityMethodInfo(info, methodName, "()Ljava/lang/String;"))
        return std::nullopt;
    LocalRef<jstring> text(info.env,
                           static_cast<jstring>(info.env->CallObjectMethod(gActivity, info.methodID)));
    if (clearException(info.env) || !text)
        return std::nullopt;
    return toStdString(info.env, text.get());
}

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature) {
    JNIEnv* env = getEnv();
    // A null `env` needs no check here: `findClass` then returns an empty reference, and
    // `fillMethodInfo` gives up on that before it uses `env`.
    return fillMethodInfo(info, env, findClass(env, className), MethodKind::Static, methodName, signature);
}

bool JniHelper::getMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                              const char* signature) {
    JNIEnv* env = getEnv();
    return fillMethodInfo(info, env, findClass(env, className), MethodKind::Instance, methodName, signature);
}

} // namespace engine
