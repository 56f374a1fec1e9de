#pragma once

#include <array>
#include <string_view>

// The Java class of the host activity, whose native methods start, step and stop the game.
inline constexpr std::string_view kActivityClassName = "org/bounce/arena/AppActivity";

// One native method of the library as the Java side declares it, and the name the library
// exports it under (the JNI short name of class and method, which the VM binds by itself).
struct JniEntryPoint {
    std::string_view javaClass;
    std::string_view method;
    std::string_view signature;
    std::string_view symbol;
};

// Every native method the library offers. The library exports these and `JNI_OnLoad`, nothing
// else; its tests hold the built library and the Java stand-ins to this table.
inline constexpr std::array<JniEntryPoint, 11> kJniEntryPoints{{
    {kActivityClassName, "nativeInit", "(II)V", "Java_org_bounce_arena_AppActivity_nativeInit"},
    {kActivityClassName, "nativeRender", "(F)V", "Java_org_bounce_arena_AppActivity_nativeRender"},
    {kActivityClassName, "nativeOnPause", "()V", "Java_org_bounce_arena_AppActivity_nativeOnPause"},
    {kActivityClassName, "nativeOnResume", "()V", "Java_org_bounce_arena_AppActivity_nativeOnResume"},
    {kActivityClassName, "nativeOnDestroy", "()V", "Java_org_bounce_arena_AppActivity_nativeOnDestroy"},
    {kActivityClassName, "nativeTouchBegan", "(IFF)V", "Java_org_bounce_arena_AppActivity_nativeTouchBegan"},
    {kActivityClassName, "nativeTouchMoved", "(IFF)V", "Java_org_bounce_arena_AppActivity_nativeTouchMoved"},
    {kActivityClassName, "nativeTouchEnded", "(IFF)V", "Java_org_bounce_arena_AppActivity_nativeTouchEnded"},
    {kActivityClassName, "nativeTouchCancelled", "(IFF)V",
     "Java_org_bounce_arena_AppActivity_nativeTouchCancelled"},
    {kActivityClassName, "nativeKey", "(IZ)V", "Java_org_bounce_arena_AppActivity_nativeKey"},
    {"org/bounce/arena/NativeAlert", "alertDidDismiss", "(Ljava/lang/String;I)V",
     "Java_org_bounce_arena_NativeAlert_alertDidDismiss"},
}};
