#include "TestVM.h"

#include "engine/jni/JniHelper.h"
#include "engine/jni/JniStrings.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <stdexcept>

// The JVM handles signals of its own (SIGSEGV among them), so under AddressSanitizer it gets
// them back; and it keeps allocations for the life of the process (its own, and the jar
// reader's zlib buffers that only Java's cleaner frees), which LeakSanitizer is told to
// leave alone by the functions that made them: a library's name would match any frame, and
// the game's code runs under the JVM's frames whenever Java calls it (a dismissed alert).
// ASAN_OPTIONS from the environment still add to these defaults.
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:handle_sigbus=0:handle_sigfpe=0:allow_user_segv_handler=1";
}
extern "C" const char* __lsan_default_suppressions() {
    return "leak:os::malloc\nleak:os::strdup\nleak:os::realloc\nleak:Java_java_util_zip_Inflater_init\n";
}

extern "C" JNIEXPORT void JNICALL Java_org_bounce_arena_NativeAlert_alertDidDismiss(JNIEnv*, jclass, jstring,
                                                                                    jint);

namespace testvm {

namespace {
std::mutex gOutputMutex;
std::string gOutput;

jint JNICALL keepOutput(FILE*, const char* format, va_list args) {
    char buffer[2048];
    int length = std::vsnprintf(buffer, sizeof buffer, format, args);
    if (length > 0) {
        std::lock_guard lock(gOutputMutex);
        gOutput.append(buffer, std::min<std::size_t>(static_cast<std::size_t>(length), sizeof buffer - 1));
    }
    return length;
}

JNIEnv* createVM() {
    std::string classPath = std::string("-Djava.class.path=") + BOUNCE_TEST_CLASSPATH;
    JavaVMOption options[] = {
        {const_cast<char*>(classPath.c_str()), nullptr},
        {const_cast<char*>("-Xcheck:jni"), nullptr},
        {const_cast<char*>("-Xint"), nullptr},
        {const_cast<char*>("-Xmx64m"), nullptr},
        {const_cast<char*>("-XX:+UseSerialGC"), nullptr},
        {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(keepOutput)},
    };
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = sizeof options / sizeof options[0];
    args.options = options;
    args.ignoreUnrecognized = JNI_FALSE;
    JavaVM* vm = nullptr;
    void* created = nullptr;
    if (JNI_CreateJavaVM(&vm, &created, &args) != JNI_OK)
        throw std::runtime_error("cannot start the JVM");
    auto* env = static_cast<JNIEnv*>(created);
    engine::JniHelper::setJavaVM(vm);

    // In the app the VM finds the export by its name in the loaded library; a test program
    // is no library, so it is registered by hand (under that same name).
    jclass alert = env->FindClass("org/bounce/arena/NativeAlert");
    JNINativeMethod dismiss{const_cast<char*>("alertDidDismiss"), const_cast<char*>("(Ljava/lang/String;I)V"),
                            reinterpret_cast<void*>(Java_org_bounce_arena_NativeAlert_alertDidDismiss)};
    if (!alert || env->RegisterNatives(alert, &dismiss, 1) != JNI_OK)
        throw std::runtime_error("cannot register NativeAlert.alertDidDismiss");
    env->DeleteLocalRef(alert);
    return env;
}

// A Java exception in a helper is a broken stand-in, not something under test.
void check(JNIEnv* e) {
    if (e->ExceptionCheck()) {
        e->ExceptionDescribe();
        e->ExceptionClear();
        throw std::runtime_error("Java exception in a test helper");
    }
}

std::vector<std::string> toStrings(JNIEnv* e, jobjectArray array) {
    std::vector<std::string> strings;
    for (jsize i = 0, n = e->GetArrayLength(array); i < n; ++i) {
        engine::LocalRef<jstring> item(e, static_cast<jstring>(e->GetObjectArrayElement(array, i)));
        check(e);
        strings.push_back(engine::toStdString(e, item.get()).value_or("<null>"));
    }
    return strings;
}

std::vector<std::vector<std::string>> records(JNIEnv* e, jclass cls, jobject object, const char* countMethod,
                                              const char* itemMethod) {
    // A recorder object is asked through its instance methods, a recorder class through its
    // static ones; the walk over the records is the same.
    jmethodID count =
        object ? e->GetMethodID(cls, countMethod, "()I") : e->GetStaticMethodID(cls, countMethod, "()I");
    jmethodID item = object ? e->GetMethodID(cls, itemMethod, "(I)[Ljava/lang/String;")
                            : e->GetStaticMethodID(cls, itemMethod, "(I)[Ljava/lang/String;");
    jint n = object ? e->CallIntMethod(object, count) : e->CallStaticIntMethod(cls, count);
    check(e);
    std::vector<std::vector<std::string>> result;
    for (jint i = 0; i < n; ++i) {
        jobject array =
            object ? e->CallObjectMethod(object, item, i) : e->CallStaticObjectMethod(cls, item, i);
        engine::LocalRef<jobjectArray> call(e, static_cast<jobjectArray>(array));
        check(e);
        result.push_back(toStrings(e, call.get()));
    }
    return result;
}
} // namespace

JNIEnv* env() {
    static JNIEnv* mainEnv = createVM();
    (void)mainEnv;
    return engine::JniHelper::getEnv();
}

engine::LocalRef<jobject> newObject(const char* className) {
    JNIEnv* e = env();
    engine::LocalRef<jclass> cls(e, e->FindClass(className));
    jmethodID constructor = e->GetMethodID(cls.get(), "<init>", "()V");
    jobject object = e->NewObject(cls.get(), constructor);
    check(e);
    return {e, object};
}

std::vector<std::vector<std::string>> activityCalls(jobject activity) {
    JNIEnv* e = env();
    engine::LocalRef<jclass> cls(e, e->GetObjectClass(activity));
    return records(e, cls.get(), activity, "callCount", "call");
}

std::vector<std::vector<std::string>> alertsShown() {
    JNIEnv* e = env();
    engine::LocalRef<jclass> cls(e, e->FindClass("org/bounce/arena/NativeAlert"));
    return records(e, cls.get(), nullptr, "shownCount", "shown");
}

void clearAlerts() {
    JNIEnv* e = env();
    engine::LocalRef<jclass> cls(e, e->FindClass("org/bounce/arena/NativeAlert"));
    e->CallStaticVoidMethod(cls.get(), e->GetStaticMethodID(cls.get(), "clear", "()V"));
    check(e);
}

void dismissAlert(const std::string& id, int index) {
    JNIEnv* e = env();
    engine::LocalRef<jclass> cls(e, e->FindClass("org/bounce/arena/NativeAlert"));
    engine::LocalRef<jstring> javaId = engine::newJavaString(e, id);
    e->CallStaticVoidMethod(cls.get(), e->GetStaticMethodID(cls.get(), "dismiss", "(Ljava/lang/String;I)V"),
                            javaId.get(), static_cast<jint>(index));
    check(e);
}

std::string output() {
    std::lock_guard lock(gOutputMutex);
    return gOutput;
}

} // namespace testvm
