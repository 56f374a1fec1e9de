#pragma once

namespace engine {
class Animation;
class Node;
class Sprite;
} // namespace engine

// One named part of a body picture: the sprite that shows it, its frame animation (none for
// a still picture) and the container node that holds the sprite. The picture that owns the
// part keeps the references; a copy of this record keeps none.
struct SSAnimatedSprite {
    engine::Sprite* sprite = nullptr;
    engine::Animation* animation = nullptr;
    engine::Node* container = nullptr;
};
