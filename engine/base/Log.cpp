/*
 * Formats printf-style lines and hands them to the installed sink, or to standard error when there
 * is none. Formatting happens before the lock is taken, so the mutex covers just the sink, the set
 * of lines already written and the output itself. The two filters, the process-wide one and the
 * per-object one, compare the finished text, so the same format with other arguments counts as a
 * new line.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <set>
#include <vector>

namespace engine {

namespace {
// Held while the sink runs and not recursive, so a sink must not log or replace itself from inside
// its call.
std::mutex gLogMutex;
LogSink gSink;
std::set<std::string> gLoggedOnce; // guarded by gLogMutex

const char* levelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return "debug";
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "";
}

// False when the format cannot be applied; such a line is dropped.
bool formatLine(const char* format, va_list args, std::string& line) {
    // The measuring pass uses up the argument list it is given, so it works on a copy and leaves
    // the original for the second pass.
    va_list copy;
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length < 0)
        return false;
    // One extra byte for the terminator: "abc" measures 3 and needs 4, and the line then takes
    // back just the 3.
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    line.assign(buffer.data(), static_cast<std::size_t>(length));
    return true;
}

// Called with gLogMutex held.
void emit(LogLevel level, const std::string& line) {
    if (gSink)
        gSink(level, line);
    else
        std::fprintf(stderr, "[%s] %s\n", levelName(level), line.c_str());
}

void write(LogLevel level, const char* format, va_list args) {
    std::string line;
    if (!formatLine(format, args, line))
        return;
    std::lock_guard lock(gLogMutex);
    emit(level, line);
}
} // namespace

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    write(LogLevel::Info, format, args);
    va_end(args);
}

void logAt(LogLevel level, const char* format, ...) {
    va_list args;
    va_start(args, format);
    write(level, format, args);
    va_end(args);
}

void logOnce(LogLevel level, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string line;
    const bool formatted = formatLine(format, args, line);
    va_end(args);
    if (!formatted)
        return;
    std::lock_guard lock(gLogMutex);
    // The set holds the text without its level, so a line written once as a warning is not
    // repeated as an error.
    if (gLoggedOnce.insert(line).second)
        emit(level, line);
}

void forgetLoggedOnce() {
    std::lock_guard lock(gLogMutex);
    gLoggedOnce.clear();
}

void FailureLog::log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string line;
    const bool formatted = formatLine(format, args, line);
    va_end(args);
    // The remembered line is read and set outside the mutex, so one object must not be used from
    // several threads at once.
    if (!formatted || line == last_)
        return;
    last_ = line;
    std::lock_guard lock(gLogMutex);
    emit(LogLevel::Info, line);
}

void setLogSink(LogSink sink) {
    std::lock_guard lock(gLogMutex);
    gSink = std::move(sink);
}

} // namespace engine
