#pragma once

#include "engine/base/Vec2.h"

#include <string>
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
    ArtObject(engine::Vec2 anchor, engine::Vec2 offset, std::vector<std::string> frames)
        : anchor_(anchor), offset_(offset), frames_(std::move(frames)), type_(kAnimation) {}

    engine::Vec2 getAnchor() const { return anchor_; }
    engine::Vec2 getOffset() const { return offset_; }
    std::string getImg() const { return img_; }
    std::vector<std::string> getFrames() const { return frames_; }
    int32_t getType() const { return type_; }

    bool operator==(const ArtObject&) const = default;

private:
    engine::Vec2 anchor_{0.5f, 0.5f};
    engine::Vec2 offset_{0.5f, 0.5f};
    std::string img_;
    std::vector<std::string> frames_;
    int32_t type_ = kImage;
};
