/*
 * Implements the printf-style and the throwing forms of `gameAssert`.
 */
#include "base/GameAssert.h"

#include "base/NotFoundException.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

void gameAssert(const char* format, ...) {
    if (!format)
        return;
    va_list args;
    va_start(args, format);
    va_list copy;
    // The measuring pass uses up its argument list, so it gets a copy and the original is left for
    // the pass that writes the text.
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length >= 0) {
        std::vector<char> message(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(message.data(), message.size(), format, args);
    }
    va_end(args);
}

void gameAssert(int condition, const char* message) {
    if (condition == 0)
        throw NotFoundException(message);
}
