#pragma once

#include <jni.h>

// The native methods of the host activity: how the Android app starts, pauses, resumes and
// steps the game. The activity calls them on its drawing thread.
extern "C" {
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved);

// The drawing surface of the given size exists: makes the application (replacing one held
// from an earlier surface), installs the JNI bridge and launches.
JNIEXPORT void JNICALL Java_org_bounce_arena_AppActivity_nativeInit(JNIEnv* env, jobject activity, jint width,
                                                                    jint height);
JNIEXPORT void JNICALL Java_org_bounce_arena_AppActivity_nativeOnPause(JNIEnv* env, jobject activity);
JNIEXPORT void JNICALL Java_org_bounce_arena_AppActivity_nativeOnResume(JNIEnv* env, jobject activity);
// One frame of `dt` seconds.
JNIEXPORT void JNICALL Java_org_bounce_arena_AppActivity_nativeRender(JNIEnv* env, jobject activity,
                                                                      jfloat dt);
}
