#pragma once

#include "engine/jni/LocalRef.h"

#include <optional>
#include <string>

namespace engine {

// Conversions between the engine's UTF-8 strings and Java strings. They go through UTF-16
// themselves rather than through JNI's "modified UTF-8", which differs from UTF-8 for NUL
// and for characters beyond the BMP and makes the VM abort on malformed input.

// A new Java string holding `text`; empty when `text` is not valid UTF-8 or the VM is out
// of memory (no Java exception is left pending).
LocalRef<jstring> newJavaString(JNIEnv* env, const std::string& text);

// The UTF-8 text of a Java string; none for a null reference or an unpaired surrogate.
std::optional<std::string> toStdString(JNIEnv* env, jstring text);

// UTF-8 to UTF-16 and back; none when the input is malformed.
std::optional<std::u16string> utf8ToUtf16(const std::string& text);
std::optional<std::string> utf16ToUtf8(const std::u16string& text);

} // namespace engine
