#pragma once

#include <map>
#include <string>
#include <vector>

class GameMapPresenter;
class LevelUnit;
class PlayerProgressResource;

#include "engine/base/Size.h"

namespace engine {
class Button;
class ImageView;
class Node;
class Text;
} // namespace engine

// The level flags' own look on the map screen, with the view's effects on: every flag shows
// its level's number on a badge, and the next level to play (the first of the location's
// order not yet won) is marked with a gold arrow over it and bounces; while it is out of the
// window, the arrow waits at the window's edge pointing its way. The flags stay the
// units' pictures; only their looks are added to, never their rules.
//
// Lifecycle: made by the map screen once the presenter has built the map, stepped by it every
// frame, gone with it; the pictures it adds are children of the flags, owned by the node tree.
class LevelFlags {
public:
    static constexpr const char* kBadgeImage = "map/level_flag/badge.png";
    static constexpr const char* kNextImage = "map/level_flag/next.png";
    // The flag whose cloth carries the number; other level pictures (the keep) carry none.
    static constexpr const char* kFlagTemplate = "level_flag";
    static constexpr const char* kNumberFont = "circe_extrabold.ttf";
    // Seconds of one hop of the next flag, and its height in design units.
    static constexpr float kBounceTime = 0.9f;
    static constexpr float kBounceHeight = 90.0f;

    // `levels` are the location's levels (id to file).
    LevelFlags(const GameMapPresenter& presenter, const PlayerProgressResource& progress,
               const std::map<std::string, std::string>& levels);

    // The order a player meets the levels: the tutorial, then the others by id.
    static std::vector<std::string> levelOrder(const std::map<std::string, std::string>& levels);

    // While the next flag is out of the window, an arrow at the window's edge points to it:
    // made on `screen` (the map screen, `window` large) at drawing order `z`, kept `inset`
    // pixels inside the window's edges and `topInset` inside its top.
    void pointFrom(engine::Node& screen, engine::Size window, int z, float inset, float topInset);

    // Moves the next flag along its hop, and the edge arrow after it.
    void update(float dt);

    // The number shown on a level's flag ("" for none: the tutorial, a level the location
    // lacks, a picture other than a flag).
    std::string getNumber(const std::string& levelId) const;
    engine::Text* getNumberLabel(const std::string& levelId) const;
    // The level marked as next; empty when every level on the map is won.
    const std::string& getNextLevelId() const { return nextLevelId_; }
    engine::ImageView* getNextMark() const { return nextMark_; }
    // The next flag's picture, hopping; none without a next level.
    engine::Button* getNextFlag() const { return nextFlag_; }
    // The edge arrow; none until `pointFrom`, hidden while the next flag is in the window.
    engine::ImageView* getPointer() const { return pointer_; }

private:
    void addNumber(engine::Button& flag, const std::string& number, const std::string& levelId);
    void markNext(engine::Button& flag);
    void placePointer();

    std::map<std::string, engine::Text*> numbers_; // children of the flags, owned by the node tree
    std::string nextLevelId_;
    engine::Button* nextFlag_ = nullptr;    // not owned: the next flag's unit view; may be null
    engine::ImageView* nextMark_ = nullptr; // child of the next flag; null without one
    engine::ImageView* pointer_ = nullptr;  // child of the screen; null until `pointFrom`
    engine::Node* screen_ = nullptr;        // not owned: the map screen, which owns this; may be null
    engine::Size window_;
    float inset_ = 0.0f;
    float topInset_ = 0.0f;
    float baseY_ = 0.0f;
    float clock_ = 0.0f;
};
