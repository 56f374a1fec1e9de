/*
 * Gives each test the process's one JVM, a newly made activity and the bridge to it, and takes the
 * last two away before the JVM's output is searched.
 */
#pragma once

#include "TestVM.h"

#include "host/jni/JniPlatformBridge.h"
#include "platform/PlatformBridge.h"

#include "engine/jni/JniHelper.h"

#include <gtest/gtest.h>

// The JNI bridge installed over a fresh host activity stand-in. Every test ends by showing
// that JNI checking printed no warning.
class JniTest : public ::testing::Test {
protected:
    void SetUp() override {
        env = testvm::env();
        // The VM's output grows across tests, so the mark limits the later search to what this
        // test prints.
        outputMark = testvm::output().size();
        useActivity("org/bounce/arena/AppActivity");
        PlatformBridge::install(std::make_unique<JniPlatformBridge>());
        testvm::clearAlerts();
    }

    void TearDown() override {
        PlatformBridge::install(nullptr);
        activity.reset();
        engine::JniHelper::setActivity(nullptr);
        const std::string printed = testvm::output().substr(outputMark);
        EXPECT_EQ(printed.find("WARNING"), std::string::npos) << printed;
    }

    // May be called again in a test to swap the activity before nativeInit.
    void useActivity(const char* className) {
        activity = testvm::newObject(className);
        engine::JniHelper::setActivity(activity.get());
    }

    std::vector<std::vector<std::string>> calls() const { return testvm::activityCalls(activity.get()); }

    JNIEnv* env = nullptr;
    std::size_t outputMark = 0;
    engine::LocalRef<jobject> activity;
};
