#pragma once

#include "engine/jni/LocalRef.h"

#include <string>
#include <vector>

// The JVM of the test program: made once, on first use, with the Java stand-ins of
// tests/java on its class path and JNI checking on (-Xcheck:jni). Everything the VM prints
// is kept, so a test can show that JNI checking found nothing to complain about.
namespace testvm {

JNIEnv* env();
// A new object of a class with a constructor taking nothing.
engine::LocalRef<jobject> newObject(const char* className);
// What the host activity stand-in recorded, one list of strings per call.
std::vector<std::vector<std::string>> activityCalls(jobject activity);
// The texts of every alert the alert stand-in showed.
std::vector<std::vector<std::string>> alertsShown();
void clearAlerts();
// The alert stand-in reporting that alert `id` was closed with button `index`.
void dismissAlert(const std::string& id, int index);
// Everything the VM has printed so far.
std::string output();

} // namespace testvm
