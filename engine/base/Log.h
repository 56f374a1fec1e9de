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

// The log line of a step that may fail at every try (a save, a record appended to a file),
// kept by whatever does the step: a failure that repeats is said once, each new cause once,
// and after the step has worked again (`clear`) the next failure is said anew.
class FailureLog {
public:
    // Writes the line as `log` does, unless it is the line this object wrote last.
    void log(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void clear() { last_.clear(); }

private:
    std::string last_; // the line written since the step last worked; empty for none
};

using LogSink = std::function<void(LogLevel, const std::string&)>;
// Replaces where log lines go; an empty sink restores standard error.
void setLogSink(LogSink sink);

} // namespace engine
