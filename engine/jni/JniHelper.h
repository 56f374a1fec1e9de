#pragma once

#include "engine/jni/LocalRef.h"

#include <optional>
#include <string>

namespace engine {

// A Java method found for a call: the environment of the calling thread, a local reference
// to the class (deleted with the info) and the method.
struct JniMethodInfo {
    JNIEnv* env = nullptr;
    LocalRef<jclass> classID;
    jmethodID methodID = nullptr;
};

// The process's link to the Java side: the VM, the host activity object, and the look-ups
// every bridge needs. A failed look-up leaves no Java exception pending and reports false.
class JniHelper {
public:
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();

    // The environment of the calling thread, attaching the thread to the VM first when it
    // is not attached (it is detached again when the thread ends). None without a VM.
    static JNIEnv* getEnv();

    // The host activity object; a global reference is kept until replaced (null drops it).
    static void setActivity(jobject activity);
    static jobject getActivity();

    // An instance method of the host activity's class.
    static bool getActivityMethodInfo(JniMethodInfo& info, const char* methodName, const char* signature);
    // A static method of a class named like "org/bounce/arena/Example".
    static bool getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature);
    // An instance method of a class named like "java/util/HashMap".
    static bool getMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                              const char* signature);

    // The string an instance method of the host activity without arguments returns
    // (signature "()Ljava/lang/String;"); none when there is no such method, it throws,
    // returns null or a string that is not valid text.
    static std::optional<std::string> callActivityStringMethod(const char* methodName);

    // A class by name: first the VM's own look-up, then the host activity's class loader,
    // which is the one that knows the app's classes on threads the VM did not start.
    static LocalRef<jclass> findClass(JNIEnv* env, const char* className);

    // Clears a pending Java exception; true when there was one.
    static bool clearException(JNIEnv* env);
};

} // namespace engine
