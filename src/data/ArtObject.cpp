/*
 * Stores an animation's frame names in one string, each closed by a NUL, and splits them out again
 * on request.
 */
#include "data/ArtObject.h"

ArtObject::ArtObject(engine::Vec2 anchor, engine::Vec2 offset, const std::vector<std::string>& frames)
    : anchor_(anchor), offset_(offset), type_(kAnimation) {
    std::size_t length = 0;
    for (const std::string& frame : frames)
        length += frame.size() + 1;
    // The sum counts one extra byte per name for its NUL, so the appends below need no regrowth.
    frames_.reserve(length);
    for (const std::string& frame : frames) {
        frames_ += frame;
        frames_ += '\0';
    }
}

void ArtObject::addFrame(std::string_view name) {
    if (type_ != kAnimation) {
        type_ = kAnimation;
        img_.clear();
    }
    frames_ += name;
    frames_ += '\0';
}

std::vector<std::string> ArtObject::getFrames() const {
    std::vector<std::string> out;
    const std::string_view all(frames_);
    for (std::size_t start = 0; start < all.size();) {
        const std::size_t end = all.find('\0', start);
        out.emplace_back(all.substr(start, end - start));
        // For "a\0bc\0" start goes 0, 2, 5, and 5 equals the size.
        start = end + 1;
    }
    return out;
}
