#pragma once

#include <jni.h>

// The native methods of the host activity: how the Android app starts, steps, feeds and stops
// the game. The activity calls them all on its drawing thread, the one that called
// `nativeInit` last (a call from another thread is refused). Touches are in the surface's
// pixels, y down from its top, as Android reports them; keys are Android's `KeyEvent` codes.
extern "C" {
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved);

// The drawing surface of the given size exists: asks the activity for its content folder,
// data folder and language, makes the application (replacing one held from an earlier
// surface), installs the JNI bridge and launches.
JNIEXPORT void JNICALL Java_org_bounce_arena_AppActivity_nativeInit(JNIEnv* env, jobject activity, jint width,
                                                                    jint height);
JNIEXPORT void JNICALL Java_org_bounce_arena_AppActivity_nativeOnPause(JNIEnv* env, jobject activity);
JNIEXPORT void JNICALL Java_org_bounce_arena_AppActivity_nativeOnResume(JNIEnv* env, jobject activity);
// Saves and tears the game down; the activity is let go.
JNIEXPORT void JNICALL Java_org_bounce_arena_AppActivity_nativeOnDestroy(JNIEnv* env, jobject activity);
// One frame of `dt` seconds.
JNIEXPORT void JNICALL Java_org_bounce_arena_AppActivity_nativeRender(JNIEnv* env, jobject activity,
                                                                      jfloat dt);

// One finger `id` going down, moving, lifting, or taken away by the system.
JNIEXPORT void JNICALL Java_org_bounce_arena_AppActivity_nativeTouchBegan(JNIEnv* env, jobject activity,
                                                                          jint id, jfloat x, jfloat y);
JNIEXPORT void JNICALL Java_org_bounce_arena_AppActivity_nativeTouchMoved(JNIEnv* env, jobject activity,
                                                                          jint id, jfloat x, jfloat y);
JNIEXPORT void JNICALL Java_org_bounce_arena_AppActivity_nativeTouchEnded(JNIEnv* env, jobject activity,
                                                                          jint id, jfloat x, jfloat y);
JNIEXPORT void JNICALL Java_org_bounce_arena_AppActivity_nativeTouchCancelled(JNIEnv* env, jobject activity,
                                                                              jint id, jfloat x, jfloat y);
// A key going down (`pressed`) or up; keys the game has no use for are dropped.
JNIEXPORT void JNICALL Java_org_bounce_arena_AppActivity_nativeKey(JNIEnv* env, jobject activity,
                                                                   jint keyCode, jboolean pressed);
}
