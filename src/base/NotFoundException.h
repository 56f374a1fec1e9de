#pragma once

#include <exception>

// The game's one exception: a condition marked by `gameAssert(int, const char*)` failed.
// The message is not copied: it is a string literal.
class NotFoundException : public std::exception {
public:
    explicit NotFoundException(const char* message) : message_(message ? message : "") {}
    const char* what() const noexcept override { return message_; }

private:
    const char* message_;
};
