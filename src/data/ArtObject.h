#pragma once

#include "engine/base/Vec2.h"

#include <string>
#include <string_view>
#include <vector>

// One piece of art of a definition: a single picture (type 0) or a frame animation (type 1),
// with the anchor and offset at which it is placed on the body's picture.
class ArtObject {
public:
    static constexpr int32_t kImage = 0;
    static constexpr int32_t kAnimation = 1;

    ArtObject() = default;
    ArtObject(engine::Vec2 anchor, engine::Vec2 offset, std::string img)
        : anchor_(anchor), offset_(offset), img_(std::move(img)), type_(kImage) {}
    // The frames' names must hold no NUL byte (content names never do).
    ArtObject(engine::Vec2 anchor, engine::Vec2 offset, const std::vector<std::string>& frames);

    engine::Vec2 getAnchor() const { return anchor_; }
    engine::Vec2 getOffset() const { return offset_; }
    std::string getImg() const { return img_; }
    std::vector<std::string> getFrames() const;
    int32_t getType() const { return type_; }

    // Adds a frame (a name without a NUL byte): the art object is an animation from then on,
    // and its picture is dropped.
    void addFrame(std::string_view name);
    // Room for `count` more frames whose names hold `nameBytes` bytes together.
    void reserveFrames(std::size_t count, std::size_t nameBytes) { frames_.reserve(frames_.size() + nameBytes + count); }
    bool operator==(const ArtObject&) const = default;

private:
    engine::Vec2 anchor_{0.5f, 0.5f};
    engine::Vec2 offset_{0.5f, 0.5f};
    std::string img_;
    // The frames' names one after another, each ended by a NUL: one block for the whole
    // animation rather than one per frame (a template's art is read once and kept).
    std::string frames_;
    int32_t type_ = kImage;
};
