#pragma once

#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

// printf-style log to standard error. Tests can divert it with `setLogSink`.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logAt(LogLevel level, const char* format, ...) __attribute__((format(printf, 2, 3)));

// As `logAt`, for fallbacks: a line that this function has written already is not written
// again, so a picture missing in every frame is reported once, and each other cause once.
void logOnce(LogLevel level, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Forgets which lines `logOnce` has written (a test starts with none).
void forgetLoggedOnce();

using LogSink = std::function<void(LogLevel, const std::string&)>;
// Replaces where log lines go; an empty sink restores standard error.
void setLogSink(LogSink sink);

} // namespace engine
