#pragma once

// Marks for conditions that must hold.

// Marks a condition; checks nothing.
inline void gameAssert(bool) {}

// Formats the message of a condition that failed, printf-style, and drops it: it neither
// logs nor stops.
void gameAssert(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Throws NotFoundException with `message` when `condition` is 0.
void gameAssert(int condition, const char* message);
